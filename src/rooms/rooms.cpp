// What each room holds, where, and in what order its instances are created.
#include "rooms/rooms.h"

#include <iterator>

#include "rooms/kinds.h"

namespace frog {

namespace {
using namespace kind;

const rt::RoomDef kRooms[] = {
    {"r_title", nullptr,
     {
         {ob_logo, 0, 0},
         {object180, 0, 0},
         {object181, 370, 372},
     }},
    {"r_korea", "spr_back_korea",
     {
         {ob_storebarunder, 0, 486},
         {ob_mine, 198, 205},
         {ob_frogbank, 10, 0},
         {ob_moneydraw, 0, 486},
         {ob_mineral, 280, 514},
         {ob_battle, 576, 521},
         {ob_buyfrog, 872, 2},
         {ob_frogadd, 872, 84},
         {ob_dancedraw, 0, 0},
         {ob_store, 700, 2},
         {ob_set, 806, 140},
         {ob_welcome, 270, 120},
         {ob_storesys, 0, 0},
     }},
    {"trade", "spr_back_trade",
     {
         {ob_storebarunder, 0, 486},
         {ob_storeexit, 830, 10},
         {ob_storesys, 0, 0},
     }},
    {"r_store", "spr_back_store",
     {
         {ob_storeexit, 830, 10},
         {ob_storesys, 0, 0},
     }},
    {"book", "spr_back_book",
     {
         {ob_back4, 830, 10},
         {ob_storesys, 0, 0},
     }},
    {"google", "spr_back_google",
     {
         {ob_storeexit, 830, 10},
         {ob_storesys, 0, 0},
     }},
    {"set", "spr_back_set",
     {
         {ob_storeexit, 830, 10},
         {ob_storesys, 0, 0},
     }},
};
static_assert(std::size(kRooms) == kRoomCount, "one room row per room id");

// While a `self` and an `other` overlap, the handler runs every frame.
const std::vector<rt::ContactDef> kContacts = {
};

}  // namespace

std::span<const rt::RoomDef> RoomTable() { return kRooms; }
std::span<const rt::ContactDef> ContactTable() { return kContacts; }

}  // namespace frog
