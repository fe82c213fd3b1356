// Sound through SDL_mixer: one chunk per sound, copies on free channels, pause by name.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "runtime/sdl/backends.h"

namespace rt {

namespace {
// Also the length of channel_sound_, so a channel number below this indexes that table directly.
constexpr int kChannels = 32;
constexpr int kMaxCopies = 4;  // a sound started again and again keeps at most this many voices

// Runs fn with stderr pointed at nothing: the sound libraries below SDL print a page of their own about
// a missing device, and the game says it in one line instead.
template <class F>
auto Quietly(F&& fn) {
  // Text still buffered must reach the real stderr before the descriptor is swapped.
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Redirects only once a duplicate of stderr exists, since without one it could not be put back.
  if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
  if (null >= 0) ::close(null);
  auto result = fn();
  if (saved >= 0) {
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  }
  return result;
}
}  // namespace

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Undoes Open in reverse: voices stop before the samples they read are freed, and the device
  // closes after that.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
  const bool opened = Quietly([] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    // Undone here because open_ stays false on this path and the destructor then returns early.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  });
  if (!opened) {
    std::fprintf(stderr, "frogmine: no sound device (%s); playing without sound\n", SDL_GetError());
    return false;
  }
  open_ = true;
  // Comes before the volume call, which reaches only channels that already exist.
  Mix_AllocateChannels(kChannels);
  // Headroom so that many effects at once sum without clipping.
  Mix_Volume(-1, MIX_MAX_VOLUME * 3 / 4);
  channel_sound_.assign(kChannels, "");
  for (const SoundInfo& s : assets_.sounds()) {
    const std::string path = (std::filesystem::path(assets_.dir()) / s.file).string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      std::fprintf(stderr, "frogmine: cannot load sound %s\n", path.c_str());
      // One unreadable file costs only its own sound: Open still succeeds, and Play finds no chunk
      // under that name and returns.
      continue;
    }
    chunks_.emplace_back(s.name, chunk);
  }
  return true;
}

void MixerAudio::Play(const std::string& name, bool loop) {
  auto it = std::find_if(chunks_.begin(), chunks_.end(), [&](const auto& c) { return c.first == name; });
  if (it == chunks_.end()) return;
  int copies = 0, oldest = -1;
  for (int ch = 0; ch < kChannels; ++ch) {
    // A name stays in the table after its voice ends, so Mix_Playing must confirm it. Paused
    // voices still count as playing and use up copies.
    if (channel_sound_[static_cast<size_t>(ch)] == name && Mix_Playing(ch)) {
      if (oldest < 0) oldest = ch;
      ++copies;
    }
  }
  // With copies on channels 2, 5, 6 and 9, a fifth start halts 2, the lowest-numbered, and the
  // total stays at four.
  if (copies >= kMaxCopies && oldest >= 0) Mix_HaltChannel(oldest);
  const int ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
  // When all channels are busy the result is -1: the sound is dropped and the table keeps its
  // names.
  if (ch >= 0) channel_sound_[static_cast<size_t>(ch)] = name;
}

bool MixerAudio::IsPlaying(const std::string& name) const {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (channel_sound_[static_cast<size_t>(ch)] == name && Mix_Playing(ch) && !Mix_Paused(ch)) return true;
  }
  return false;
}

// Unlike IsPlaying, this also counts paused voices.
bool MixerAudio::HasCopy(const std::string& name) const {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (channel_sound_[static_cast<size_t>(ch)] == name && Mix_Playing(ch)) return true;
  }
  return false;
}

void MixerAudio::Pause(const std::string& name) {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (channel_sound_[static_cast<size_t>(ch)] == name && Mix_Playing(ch)) Mix_Pause(ch);
  }
}

void MixerAudio::Resume(const std::string& name) {
  for (int ch = 0; ch < kChannels; ++ch) {
    // Needs no Mix_Playing test, as resuming a channel that is not paused changes nothing.
    if (channel_sound_[static_cast<size_t>(ch)] == name) Mix_Resume(ch);
  }
}

void MixerAudio::PauseAll() { Mix_Pause(-1); }
// Also wakes voices that were paused by name.
void MixerAudio::ResumeAll() { Mix_Resume(-1); }

std::vector<std::string> MixerAudio::Playing() const {
  std::vector<std::string> out;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Mix_Playing(ch) && !Mix_Paused(ch)) out.push_back(channel_sound_[static_cast<size_t>(ch)]);
  }
  // Sorting puts equal names side by side, which unique relies on: b, a, b becomes a, b.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace rt
