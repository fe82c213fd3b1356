// The record's one instance and its name tables.
#include "state/game_state.h"

namespace frog {

// Holds the one record that the game shares and lets callers reach its values by name. Two
// constant tables pair the spelling of a field with a pointer to member: one for doubles, one for
// instance ids, since a pointer to member is tied to one value type. The lookups scan a table and
// apply the pointer to the record, so what they return reads and writes live state. The span
// getters hand out the tables themselves to callers that walk every entry.
GameState gs;

namespace {

// The key is spelled by the preprocessor from the member itself, so the two cannot drift apart:
// leaf gives {"leaf", &GameState::leaf}. Renaming a member therefore renames its key.
#define FROG_NUMBER(name) NumberField{#name, &GameState::name}
constexpr NumberField kNumbers[] = {
    FROG_NUMBER(minemoney),      FROG_NUMBER(frogmoney),     FROG_NUMBER(jew),
    FROG_NUMBER(honor),          FROG_NUMBER(leaf),          FROG_NUMBER(uplevel),
    FROG_NUMBER(levelupboss),    FROG_NUMBER(manying),       FROG_NUMBER(manysecond),
    FROG_NUMBER(cooltime),       FROG_NUMBER(cooltime2),     FROG_NUMBER(uparrow),
    FROG_NUMBER(uparrownumber),  FROG_NUMBER(upstone),       FROG_NUMBER(firedamage),
    FROG_NUMBER(hpmine),         FROG_NUMBER(minehpbarvar),  FROG_NUMBER(mineindex),
    FROG_NUMBER(axeindex),       FROG_NUMBER(upcoin),        FROG_NUMBER(frogmoneyalarm),
    FROG_NUMBER(dancetime),      FROG_NUMBER(danc),          FROG_NUMBER(broom),
    FROG_NUMBER(asmrmoney),      FROG_NUMBER(hong),          FROG_NUMBER(honga),
    FROG_NUMBER(hongb),          FROG_NUMBER(hongc),         FROG_NUMBER(hongd),
    FROG_NUMBER(hongf),          FROG_NUMBER(achivealarm),   FROG_NUMBER(mineralupachive),
    FROG_NUMBER(killachive),     FROG_NUMBER(partyachive),   FROG_NUMBER(frogaddachive),
    FROG_NUMBER(sugarpotatoachive), FROG_NUMBER(minehpachive), FROG_NUMBER(frogsing),
    FROG_NUMBER(frogsinglevel),  FROG_NUMBER(heroachive),    FROG_NUMBER(tutorial),
    FROG_NUMBER(hhh),            FROG_NUMBER(aaa),           FROG_NUMBER(checkfrog),
    FROG_NUMBER(frogcheck),      FROG_NUMBER(leafcheck),     FROG_NUMBER(checkleaf),
    FROG_NUMBER(dancecheck),     FROG_NUMBER(bulbcheck),     FROG_NUMBER(skillcheck),
    FROG_NUMBER(stonecheck),     FROG_NUMBER(firecheck),     FROG_NUMBER(sound),
    FROG_NUMBER(sizeskillbutton), FROG_NUMBER(index),        FROG_NUMBER(index2),
    FROG_NUMBER(bosscount),      FROG_NUMBER(soundsys),      FROG_NUMBER(upmine),
};
#undef FROG_NUMBER

#define FROG_REFERENCE(name) ReferenceField{#name, &GameState::name}
constexpr ReferenceField kReferences[] = {
    FROG_REFERENCE(qong), FROG_REFERENCE(wong), FROG_REFERENCE(eong), FROG_REFERENCE(rong),
    FROG_REFERENCE(aong), FROG_REFERENCE(song), FROG_REFERENCE(dong), FROG_REFERENCE(zong),
    FROG_REFERENCE(xong), FROG_REFERENCE(cong), FROG_REFERENCE(vong),
};
#undef FROG_REFERENCE

}  // namespace

std::span<const NumberField> NumberFields() { return kNumbers; }
std::span<const ReferenceField> ReferenceFields() { return kReferences; }

// The match is exact, and a name from the other table, such as "qong", gives nullptr here. A
// returned pointer stays valid when the record is reset by assignment, because the object stays in
// place.
double* FindNumber(std::string_view name) {
  for (const auto& f : kNumbers) {
    if (f.name == name) return &(gs.*f.member);
  }
  return nullptr;
}

rt::InstId* FindReference(std::string_view name) {
  for (const auto& f : kReferences) {
    if (f.name == name) return &(gs.*f.member);
  }
  return nullptr;
}

}  // namespace frog
