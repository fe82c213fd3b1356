// The game state record: every shared value of the game, with its launch default, in one place.
#pragma once

#include <span>
#include <string_view>

#include "runtime/types.h"

namespace frog {

// Every kind reads and writes these directly. Numbers are doubles (money outgrows 32 bits);
// flags are 0 or 1. The merge scratch values refer to frog instances by id (0 = none).
struct GameState {
  // Currencies
  double minemoney = 0;
  double frogmoney = 0;
  double jew = 100;
  double honor = 0;
  double leaf = 0;
  // Hero, waves and skills
  double uplevel = 0;
  double levelupboss = 0;
  double manying = 0;
  double manysecond = 59;
  double cooltime = 0;
  double cooltime2 = 0;
  double uparrow = 0;
  double uparrownumber = 0;
  double upstone = 0;
  double firedamage = 0;
  // Mine
  double hpmine = 300;
  double minehpbarvar = 0;
  double mineindex = 0;
  double axeindex = 0;
  double upcoin = 0;
  // Frogs
  double frogmoneyalarm = 0;
  double dancetime = 0;
  double danc = 0;
  double broom = 0;
  double asmrmoney = 0;
  rt::InstId qong = 0, wong = 0, eong = 0, rong = 0, aong = 0, song = 0, dong = 0, zong = 0, xong = 0, cong = 0,
             vong = 0;
  double hong = 0, honga = 0, hongb = 0, hongc = 0, hongd = 0, hongf = 0;
  // Achievements
  double achivealarm = 0;
  double mineralupachive = 0;
  double killachive = 0;
  double partyachive = 0;
  double frogaddachive = 0;
  double sugarpotatoachive = 0;
  double minehpachive = 0;
  double frogsing = 60;  // the first frog-song step is complete from the start
  double frogsinglevel = 0;
  double heroachive = 0;
  // Tutorial
  double tutorial = 0;
  double hhh = 0;
  double aaa = 0;
  double checkfrog = 0;
  double frogcheck = 0;
  double leafcheck = 0;
  double checkleaf = 0;
  double dancecheck = 0;
  double bulbcheck = 0;
  double skillcheck = 0;
  double stonecheck = 0;
  double firecheck = 0;
  // Settings
  double sound = 0;
  double sizeskillbutton = 0;
  // Display cycles
  double index = 0;
  double index2 = 0;
  // Carried through the progress file unchanged
  double bosscount = 0;
  double soundsys = 0;
  double upmine = 0;
};

// The one record of the run. Tests reset it with `gs = GameState{}`.
extern GameState gs;

struct NumberField {
  std::string_view name;
  double GameState::*member;
};

struct ReferenceField {
  std::string_view name;
  rt::InstId GameState::*member;
};

// Every number of the record by name, in the order of the declarations above.
std::span<const NumberField> NumberFields();
std::span<const ReferenceField> ReferenceFields();
double* FindNumber(std::string_view name);
rt::InstId* FindReference(std::string_view name);

}  // namespace frog
