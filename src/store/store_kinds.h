// Factories of the store kinds, named by the kind list.
#pragma once

#include <memory>

#include "runtime/instance.h"
#include "store/store_tables.h"  // Upgrade: the rows of the two families

namespace frog {

std::unique_ptr<rt::Instance> MakeUpgradeCard(int row);    // ob_storesitem … ob_uparrownumberback, by Upgrade
std::unique_ptr<rt::Instance> MakePlaceholder(int row);    // ob_prepare11, ob_prepare22, ob_prepare33
std::unique_ptr<rt::Instance> MakeStoreName(int row);      // ob_storename
std::unique_ptr<rt::Instance> MakeStoreDraw(int row);      // ob_storedraw
std::unique_ptr<rt::Instance> MakeBuyButton(int row);      // ob_buym … ob_uparrownumber, by Upgrade
std::unique_ptr<rt::Instance> MakeBuyEnd(int row);         // ob_buyend
std::unique_ptr<rt::Instance> MakeMoneyNeedAlarm(int row); // ob_moneyneedalarm
std::unique_ptr<rt::Instance> MakeMineGateAlarm(int row);  // ob_mineupcoinupalarm

}  // namespace frog
