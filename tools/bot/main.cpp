// frogmine_bot: plays the headless game from an empty save folder to a rank, checking it all the way;
// with --report it also writes the balance report and its chart.
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "bot/player.h"
#include "bot/timeline.h"

namespace {

// Turns the command line into one playthrough, or, with --ways-of-playing, hands earlier summaries
// to the report writer and stops there. The timeline is given to the referee and the referee to
// the player, so they are built in that order, and once Play returns the summary and the report
// are both written from that same timeline. A failed playthrough still leaves a summary if one was
// asked for. The exit status is 2 for a bad command line or save folder, 1 for a failed run or
// write, and 0 when the goal was reached.
int Usage() {
  std::fprintf(stderr,
               "usage: frogmine_bot --save-dir EMPTY_DIR [--game FROGMINE] [--seed N] [--until-level 1..9]\n"
               "                    [--style default|waves|boss|casual] [--max-minutes M] [--transcript FILE]\n"
               "                    [--commands FILE] [--summary FILE.json] [--report FILE.md --chart FILE.png]\n"
               "                    [--commit TEXT]\n"
               "       frogmine_bot --ways-of-playing REPORT.md SUMMARY.json...\n");
  return 2;
}

template <class T>
bool Number(const char* text, T* out) {
  const std::string s = text;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  // The number must fill the whole text: "12x" stops early at the x, and an empty text or a value
  // too big for T sets ec. For the unsigned seed "-1" is refused too, since from_chars takes a
  // minus sign for signed types only.
  return ec == std::errc() && p == s.data() + s.size();
}

// The game binary beside this one, as the build puts them.
std::string GameBesideMe() {
  char self[4096];
  // readlink adds no ending zero, so the path is built from the length n and not read as a C
  // string.
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "frogmine";
  std::string path(self, static_cast<std::size_t>(n));
  // Keeps the folder with its slash: /opt/a/frogmine_bot gives /opt/a/frogmine. Without a slash,
  // npos + 1 wraps to 0 and the bare name is left.
  return path.substr(0, path.rfind('/') + 1) + "frogmine";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--ways-of-playing") {
    if (argc < 4) return Usage();
    try {
      bot::WriteWaysOfPlaying(std::vector<std::string>(argv + 3, argv + argc), argv[2]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "frogmine_bot: %s\n", e.what());
      return 1;
    }
    return 0;
  }
  bot::Options options;
  options.game = GameBesideMe();
  std::string report, chart, summary, commit;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!v) return Usage();
    ++i;
    // A known option with a bad value fails its && and falls through to the last else, so
    // --until-level 12 ends in the usage text just as an unknown option does.
    if (a == "--game") options.game = v;
    else if (a == "--save-dir") options.save_dir = v;
    else if (a == "--transcript") options.transcript = v;
    else if (a == "--commands") options.commands = v;
    else if (a == "--report") report = v;
    else if (a == "--chart") chart = v;
    else if (a == "--summary") summary = v;
    else if (a == "--commit") commit = v;
    else if (a == "--style" && bot::FindStyle(v)) options.style = v;
    else if (a == "--seed" && Number(v, &options.seed)) continue;
    else if (a == "--until-level" && Number(v, &options.until_level) && options.until_level >= 1 && options.until_level <= 9) continue;
    else if (a == "--max-minutes" && Number(v, &options.max_minutes)) continue;
    else return Usage();
  }
  // The report and its chart come together or not at all.
  if (options.save_dir.empty() || report.empty() != chart.empty()) return Usage();
  // A new game needs a new folder: an old save would make another playthrough.
  ::mkdir(options.save_dir.c_str(), 0700);
  // rmdir succeeds only on an empty folder, so it serves as the emptiness test, and the folder is
  // then made again. The first mkdir may fail because the folder is already there, which is why
  // its result is not looked at.
  if (::rmdir(options.save_dir.c_str()) != 0 || ::mkdir(options.save_dir.c_str(), 0700) != 0) {
    std::fprintf(stderr, "frogmine_bot: %s must be an empty folder (or none)\n", options.save_dir.c_str());
    return 2;
  }

  bot::Timeline timeline;
  bot::Referee referee(&timeline);
  bot::Player player(options, &referee);
  try {
    player.Play();
  } catch (const bot::Failure& f) {
    // Thirty frames make a second: 111750 frames are 3725 seconds, printed as 1:02:05.
    const long long s = player.frames_played() / 30;
    if (!summary.empty()) {
      // An error while writing this summary is swallowed, so that the failure of the run itself is
      // still the one printed.
      try {
        bot::WriteRunSummary(timeline, {options.style, options.seed, commit, player.digest(), options.until_level}, summary,
                             f.what());
      } catch (const std::exception&) {
      }
    }
    std::fprintf(stderr, "frogmine_bot: FAILED after %lld:%02lld:%02lld of play: %s\n", s / 3600, s / 60 % 60, s % 60, f.what());
    return 1;
  }
  const bot::RunInfo run{options.style, options.seed, commit, player.digest(), options.until_level};
  if (!summary.empty()) {
    try {
      bot::WriteRunSummary(timeline, run, summary);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "frogmine_bot: %s\n", e.what());
      return 1;
    }
  }
  const long long s = player.frames_played() / 30;
  std::printf("reached rank %d in %lld:%02lld:%02lld of play, %d restarts, every check held; playthrough %016llx\n",
              options.until_level, s / 3600, s / 60 % 60, s % 60, player.restarts(),
              static_cast<unsigned long long>(player.digest()));
  if (!report.empty()) {
    // The chart's bare file name goes along with its path: out/balance.png gives balance.png.
    const std::size_t slash = chart.rfind('/');
    try {
      std::fputs("\n", stdout);
      std::fputs(bot::WriteReport(timeline, report, chart, slash == std::string::npos ? chart : chart.substr(slash + 1), run).c_str(),
                 stdout);
    } catch (const bot::Failure& f) {
      std::fprintf(stderr, "frogmine_bot: %s\n", f.what());
      return 1;
    }
    std::printf("wrote %s and %s\n", report.c_str(), chart.c_str());
  }
  return 0;
}
