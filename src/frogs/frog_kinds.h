// Factories of the frogs kinds, named by the kind list, and their contact handlers.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {

std::unique_ptr<rt::Instance> MakeFrog(int row);      // row: rung of the ladder, 0 for ob_frog
std::unique_ptr<rt::Instance> MakeFrogCoin(int row);  // row: the same rung as the frog that sends it
std::unique_ptr<rt::Instance> MakeBuyFrog(int row);
std::unique_ptr<rt::Instance> MakeFrogAdd(int row);
std::unique_ptr<rt::Instance> MakeFrogBuyEnd(int row);
std::unique_ptr<rt::Instance> MakeFrogAddEnd(int row);
std::unique_ptr<rt::Instance> MakeExplodeFrog(int row);
std::unique_ptr<rt::Instance> MakeDanceDraw(int row);
std::unique_ptr<rt::Instance> MakeFieldJewel(int row);  // ob_jewjew

// The living field.
std::unique_ptr<rt::Instance> MakeLeafDropper(int row);   // ob_leafsys
std::unique_ptr<rt::Instance> MakeLeaf(int row);          // ob_leaf
std::unique_ptr<rt::Instance> MakeSleepItem(int row);     // ob_frogsleep
std::unique_ptr<rt::Instance> MakeSleepNotice(int row);   // ob_frogsleepalarm
std::unique_ptr<rt::Instance> MakeLeafExchange(int row);  // ob_changeleafjew
std::unique_ptr<rt::Instance> MakeBroomPrice(int row);    // ob_broomprice
std::unique_ptr<rt::Instance> MakeBroom(int row);         // ob_broom
std::unique_ptr<rt::Instance> MakeTicketPrice(int row);   // ob_danceprice
std::unique_ptr<rt::Instance> MakePartyButton(int row);   // ob_bulbcreate
std::unique_ptr<rt::Instance> MakeParty(int row);         // ob_bulbback
std::unique_ptr<rt::Instance> MakePartyLight(int row);    // ob_bulb
std::unique_ptr<rt::Instance> MakePartyDial(int row);     // ob_dancecooltime
std::unique_ptr<rt::Instance> MakeRelaxButton(int row);   // ob_asmrgo
std::unique_ptr<rt::Instance> MakeRelaxation(int row);    // ob_asmr
std::unique_ptr<rt::Instance> MakeTradeButton(int row);   // ob_trade
// A leaf or a sleep item lies where it lands, and the broom gathers it.
void LandsOnGround(rt::Instance& item, rt::Instance& ground);
void SweptByBroom(rt::Instance& item, rt::Instance& broom);

// A frog that walks into the mine turns back towards the edge.
void FrogTouchesMine(rt::Instance& frog, rt::Instance& mine);
// A coin that reaches the collector goes, and pays as it goes.
void CoinTouchesBank(rt::Instance& coin, rt::Instance& bank);

}  // namespace frog
