// What the save benchmarks measure the file store against: the same text, truncated and rewritten in
// place, every file every frame.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace benchsave {

inline void WriteInPlace(const std::string& dir, const std::string& name,
                         const std::vector<std::pair<std::string, std::string>>& keys, const std::vector<double>& values,
                         std::string& text) {
  text.clear();
  const std::string* section = nullptr;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!section || *section != keys[i].first) {
      section = &keys[i].first;
      text += '[' + *section + "]\n";
    }
    char number[32];
    text += keys[i].second + '=';
    text.append(number, std::to_chars(number, number + sizeof number, values[i]).ptr);
    text += '\n';
  }
  const int fd = ::open((dir + '/' + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd >= 0) {
    benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
    ::close(fd);
  }
}

}  // namespace benchsave
