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

// A frog that walks into the mine turns back towards the edge.
void FrogTouchesMine(rt::Instance& frog, rt::Instance& mine);
// A coin that reaches the collector goes, and pays as it goes.
void CoinTouchesBank(rt::Instance& coin, rt::Instance& bank);

}  // namespace frog
