// The progress file's keys, its loader and saver, and the two kinds that run them.
#include "state/progress_file.h"

#include <array>
#include <iterator>
#include <string_view>
#include <memory>

#include "runtime/world.h"
#include "state/state_kinds.h"

namespace frog {

namespace {

#define FROG_KEY(name) NumberField{#name, &GameState::name}
constexpr NumberField kKeys[] = {
    FROG_KEY(heroachive),      FROG_KEY(bosscount),         FROG_KEY(sizeskillbutton), FROG_KEY(manying),
    FROG_KEY(mineralupachive), FROG_KEY(killachive),        FROG_KEY(partyachive),     FROG_KEY(frogaddachive),
    FROG_KEY(sugarpotatoachive), FROG_KEY(achivealarm),     FROG_KEY(uparrownumber),   FROG_KEY(frogsinglevel),
    FROG_KEY(frogsing),        FROG_KEY(levelupboss),       FROG_KEY(cooltime),        FROG_KEY(cooltime2),
    FROG_KEY(sound),           FROG_KEY(uplevel),           FROG_KEY(danc),            FROG_KEY(broom),
    FROG_KEY(leaf),            FROG_KEY(soundsys),          FROG_KEY(jew),             FROG_KEY(honor),
    FROG_KEY(frogmoney),       FROG_KEY(minemoney),         FROG_KEY(uparrow),         FROG_KEY(upstone),
    FROG_KEY(firedamage),      FROG_KEY(upmine),            FROG_KEY(upcoin),          FROG_KEY(axeindex),
    FROG_KEY(mineindex),       FROG_KEY(hpmine),            FROG_KEY(minehpbarvar),    FROG_KEY(tutorial),
};
#undef FROG_KEY
static_assert(std::size(kKeys) == 36, "the progress file keeps 36 values");

// The loader takes the keys in the saver's order but reads "manying" before "sizeskillbutton".
constexpr std::size_t kSizeSkillButton = 2, kManying = 3;
constexpr std::size_t LoadPosition(std::size_t i) {
  return i == kSizeSkillButton ? kManying : i == kManying ? kSizeSkillButton : i;
}

// Every save holds all 36 keys, so a file that lacks one was cut short or damaged: the store checks it against
// them and takes what it lacks from the backup.
void ExpectProgressFile(rt::FileStore& files) {
  static const auto names = [] {
    std::array<std::string_view, std::size(kKeys)> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = kKeys[i].name;
    return all;
  }();
  files.ExpectWhole(kProgressFile, kProgressSection, names);
}

class ProgressLoader : public rt::Instance {
 public:
  void OnCreate() override {
    if (world().has_files()) LoadProgress(world().files());
  }
};

class ProgressSaver : public rt::Instance {
 public:
  void OnStep() override {
    if (world().has_files()) SaveProgress(world().files());
  }
};

}  // namespace

std::span<const NumberField> ProgressKeys() { return kKeys; }

void LoadProgress(rt::FileStore& files) {
  ExpectProgressFile(files);
  rt::IniFile file = files.Open(kProgressFile);
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    const NumberField& key = kKeys[LoadPosition(i)];
    double& value = gs.*key.member;
    value = file.Read(kProgressSection, key.name, value);
  }
  file.Close();
}

void SaveProgress(rt::FileStore& files) {
  // Fresh: the file holds the 36 keys in the table's order, whatever an older file held.
  ExpectProgressFile(files);
  rt::IniFile file = files.OpenFresh(kProgressFile);
  for (const NumberField& key : kKeys) file.Write(kProgressSection, key.name, gs.*key.member);
  file.Close();
}

std::unique_ptr<rt::Instance> MakeLoadSys(int) { return std::make_unique<ProgressLoader>(); }
std::unique_ptr<rt::Instance> MakeStoreSys(int) { return std::make_unique<ProgressSaver>(); }

}  // namespace frog
