// The frame journal's format: a header line, each file as "name-length bytes-length" then both, a checked end.
#include "runtime/save_journal.h"

#include <charconv>
#include <cstdint>
#include <set>

#include "runtime/ini_text.h"

namespace rt {
namespace {

constexpr std::string_view kHeader = "frogmine frame journal 1\n";
constexpr std::string_view kEnd = "end ";

// 64-bit FNV-1a: the xor comes before the multiplication and the product wraps modulo 2^64, so the
// order of the bytes counts as well as their values.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

void AppendNumber(std::string& out, std::uint64_t n, int base = 10) {
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n, base).ptr);
}

// Reads "N" then `stop` from the front of `in`.
bool TakeNumber(std::string_view& in, char stop, std::uint64_t& n, int base = 10) {
  const auto [end, error] = std::from_chars(in.data(), in.data() + in.size(), n, base);
  // The number must be followed directly by `stop`; one that runs to the end of the input is
  // refused as cut off. On failure `in` stays where it was.
  if (error != std::errc() || end == in.data() || end == in.data() + in.size() || *end != stop) return false;
  in.remove_prefix(static_cast<std::size_t>(end - in.data()) + 1);
  return true;
}

}  // namespace

// A file a.ini holding "x=1" becomes "5 3", a newline, then "a.inix=1" with nothing between or
// after. The lengths alone separate the parts, so the bytes need no escaping.
void EncodeJournal(const std::vector<std::pair<std::string_view, std::string_view>>& files, std::string& out) {
  out.assign(kHeader);
  for (const auto& [name, bytes] : files) {
    AppendNumber(out, name.size());
    out += ' ';
    AppendNumber(out, bytes.size());
    out += '\n';
    out += name;
    out += bytes;
  }
  out += kEnd;
  AppendNumber(out, files.size());
  out += ' ';
  // The sum is taken before its own digits are appended, so it covers everything up to and
  // including the space after the count.
  AppendNumber(out, Checksum(out), 16);
  out += '\n';
}

// On false `files` may still hold the entries read before the fault, so the caller must drop them.
bool DecodeJournal(std::string_view bytes, std::vector<JournalFile>& files) {
  files.clear();
  // Searched from the back, because a file's bytes may contain the mark too; the decimal count and
  // hexadecimal sum after the real one cannot.
  const auto end = bytes.rfind(kEnd);
  if (!bytes.starts_with(kHeader) || end == std::string_view::npos || end < kHeader.size()) return false;
  std::string_view trailer = bytes.substr(end + kEnd.size());
  std::uint64_t count = 0, checksum = 0;
  if (!TakeNumber(trailer, ' ', count) || count > kMaxJournalFiles) return false;
  // `trailer` now starts after the count's space, which makes this the same prefix that
  // EncodeJournal summed.
  const std::string_view summed = bytes.substr(0, bytes.size() - trailer.size());
  if (!TakeNumber(trailer, '\n', checksum, 16) || !trailer.empty() || checksum != Checksum(summed)) return false;
  std::string_view body = bytes.substr(kHeader.size(), end - kHeader.size());
  std::set<std::string_view> names;
  while (!body.empty()) {
    std::uint64_t name_size = 0, size = 0;
    // The name's length is checked first so that the subtraction cannot wrap: with 10 bytes left
    // and a name of 5, a size of 6 is refused.
    if (!TakeNumber(body, ' ', name_size) || !TakeNumber(body, '\n', size) || name_size > body.size() ||
        size > body.size() - name_size || size > kMaxIniBytes) {
      return false;
    }
    const std::string_view name = body.substr(0, name_size);
    if (!IsSaveName(name) || !names.insert(name).second) return false;
    files.push_back({std::string(name), std::string(body.substr(name_size, size))});
    body.remove_prefix(name_size + size);
  }
  // Catches a body that parses cleanly but holds another number of files than the end line states.
  return files.size() == count;
}

UnfinishedJournal TakeUnfinishedJournal(SaveFolder& folder, FailureLog& log) {
  UnfinishedJournal journal;
  std::string bytes, why;
  const auto found = folder.Read(kJournalName, kMaxJournalBytes, bytes, why);
  if (found == SaveFolder::Found::kNothing) return journal;
  if (found == SaveFolder::Found::kBytes && DecodeJournal(bytes, journal.files)) return journal;
  journal.files.clear();
  const std::string path = folder.path() + '/' + std::string(kJournalName);
  if (found == SaveFolder::Found::kNotNow) {
    log.Report("journal", "the frame journal " + path + " cannot be read now (" + why + ")");
    journal.unread = true;
    return journal;
  }
  if (found == SaveFolder::Found::kUnreadable) {
    // Not a journal this game could have torn (a link, a pipe, a folder, a huge file): kept for whoever put it.
    const std::string aside = folder.KeepAside(kJournalName);
    log.Report("journal", "the frame journal " + path + " cannot be read (" + why + "); " +
                              (aside.empty() ? "it could not be kept aside" : "kept as " + aside));
    // `unread` stays set only while the obstacle still occupies the journal's name.
    journal.unread = aside.empty();
    return journal;
  }
  // A torn journal: the game stopped while writing it, before any of its files was renamed.
  if (folder.Remove(kJournalName) != 0) folder.KeepAside(kJournalName);
  return journal;
}

}  // namespace rt
