// What one look at the game shows: the room, the texts on the screen and what stands there, read from
// the driver's dumps; the state record rides along for the checks and the report, not for decisions.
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

struct Look {
  long long frame = 0;
  std::string room;
  Json state;  // the record, for checks and the report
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
  double StateValue(const char* name) const;
};

// Whether a kind's name is one of the seven frogs, or one of the monsters and bosses, by the game's kind list.
bool IsFrog(std::string_view kind);
bool IsEnemy(std::string_view kind);

// Parses the four dumps of one look (state, texts, instances, sounds, calls, in that order); a dump out of
// shape is a failure that says what was wrong.
Look ReadLook(const std::string& state, const std::string& texts, const std::string& instances,
              const std::string& sounds, const std::string& calls);

}  // namespace bot
