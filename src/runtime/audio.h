// Sound playback behind one interface: the SDL mixer on the desktop, a frame-counted model headless.
#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace rt {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void Play(const std::string& name, bool loop) = 0;
  virtual bool IsPlaying(const std::string& name) const = 0;  // a copy is playing and not paused
  virtual bool HasCopy(const std::string& name) const = 0;    // a copy is playing or paused
  virtual void Pause(const std::string& name) = 0;            // every copy of this sound
  virtual void Resume(const std::string& name) = 0;
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
  virtual void Tick() {}                                       // once a frame
  virtual std::vector<std::string> Playing() const = 0;        // names playing now, sorted
};

// Plays nothing but keeps exact time: each copy lasts its file's length in frames.
// Used headless, in tests, and on a machine without a sound device, so "is it playing" stays deterministic.
class ModelAudio : public Audio {
 public:
  explicit ModelAudio(const Assets* assets) : assets_(assets) {}
  void Play(const std::string& name, bool loop) override;
  bool IsPlaying(const std::string& name) const override;
  bool HasCopy(const std::string& name) const override;
  void Pause(const std::string& name) override;
  void Resume(const std::string& name) override;
  void PauseAll() override;
  void ResumeAll() override;
  void Tick() override;
  std::vector<std::string> Playing() const override;

 private:
  struct Copy {
    std::string name;
    int left = 0;
    bool loop = false;
    bool paused = false;   // paused by name
    bool all_paused = false;
  };
  const Assets* assets_;
  std::vector<Copy> copies_;
  bool all_paused_ = false;
};

}  // namespace rt
