// The frame-counted sound model: exact "is it playing" without a sound device.
#include "runtime/audio.h"

#include <algorithm>

namespace rt {

// Play appends a copy with a frame countdown taken from the assets; Tick lowers the countdowns
// once a frame and drops finished copies, and the queries search what remains. Pausing by name and
// pausing everything use separate flags, so ResumeAll leaves a sound paused by name silent, and a
// copy started after PauseAll waits too. Looping and paused copies are not counted down.
void ModelAudio::Play(const std::string& name, bool loop) {
  const SoundInfo* info = assets_ ? assets_->FindSound(name) : nullptr;
  // An unknown sound, or one without a length, still lasts one frame: the next Tick that counts it
  // goes from 1 to 0.
  const int length = info && info->length_frames > 0 ? info->length_frames : 1;
  copies_.push_back(Copy{name, length, loop, false, all_paused_});
}

bool ModelAudio::IsPlaying(const std::string& name) const {
  return std::any_of(copies_.begin(), copies_.end(),
                     [&](const Copy& c) { return c.name == name && !c.paused && !c.all_paused; });
}

bool ModelAudio::HasCopy(const std::string& name) const {
  return std::any_of(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.name == name; });
}

void ModelAudio::Pause(const std::string& name) {
  for (auto& c : copies_) {
    if (c.name == name) c.paused = true;
  }
}

void ModelAudio::Resume(const std::string& name) {
  for (auto& c : copies_) {
    if (c.name == name) c.paused = false;
  }
}

void ModelAudio::PauseAll() {
  all_paused_ = true;
  for (auto& c : copies_) c.all_paused = true;
}

void ModelAudio::ResumeAll() {
  all_paused_ = false;
  for (auto& c : copies_) c.all_paused = false;
}

void ModelAudio::Tick() {
  for (auto& c : copies_) {
    if (c.paused || c.all_paused || c.loop) continue;
    --c.left;
  }
  std::erase_if(copies_, [](const Copy& c) { return !c.loop && c.left <= 0; });
}

std::vector<std::string> ModelAudio::Playing() const {
  std::vector<std::string> out;
  for (const auto& c : copies_) {
    if (!c.paused && !c.all_paused) out.push_back(c.name);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace rt
