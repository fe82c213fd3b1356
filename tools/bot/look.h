// What one look at the game shows: the room, the texts on the screen and what stands there, read from
// the driver's dumps. The screen is all that the decisions get; the state record travels beside it in a
// look, and only the referee (the checks and the report) ever holds a look.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace bot {

using Json = nlohmann::json;

struct Thing {
  long long id = 0;
  std::string kind;
  double x = 0, y = 0;
  int frame = 0;
  double opacity = 1;
  double speed = 0;
  bool suspended = false;
  Json values;
  double Value(const char* name, double fallback = 0) const;
};

struct Text {
  std::string text;
  double x = 0, y = 0;
  std::string font;
  std::array<int, 3> color{};
};

// Everything the screen shows and the speakers and services heard: texts, instances, sounds, calls.
struct Screen {
  long long frame = 0;
  std::string room;
  std::vector<Text> texts;
  std::vector<Thing> things;
  Json sounds_started;
  Json calls;

  // The currency bar, as its texts read (nothing where the room shows no bar).
  std::optional<double> mine_money, frog_money, honour, leaves, jewels;

  const Thing* First(std::string_view kind) const;
  int Count(std::string_view kind) const;
  std::vector<const Thing*> All(std::string_view kind) const;
  // The first text drawn within `r` pixels of (x, y); with a font, only in that font.
  const Text* TextNear(double x, double y, double r = 3, std::string_view font = {}) const;
  bool ShowsText(std::string_view text) const;
};

// One look: the screen, and the record that the game held in the same frame.
struct Look {
  Screen screen;
  Json state;
  double StateValue(const char* name) const;
};

// Whether a kind's name is one of the seven frogs, or one of the monsters and bosses, by the game's kind list.
bool IsFrog(std::string_view kind);
bool IsEnemy(std::string_view kind);
bool IsMonster(std::string_view kind);  // the wave's monsters, not the bosses

// Parses the four dumps of one look (state, texts, instances, sounds, calls, in that order); a dump out of
// shape is a failure that says what was wrong.
Look ReadLook(const std::string& state, const std::string& texts, const std::string& instances,
              const std::string& sounds, const std::string& calls);

}  // namespace bot
