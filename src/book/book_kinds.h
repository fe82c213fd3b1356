// Factories of the book kinds, named by the kind list.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {

std::unique_ptr<rt::Instance> MakeBook(int row);                // ob_book
std::unique_ptr<rt::Instance> MakeBookName(int row);            // ob_bookname
std::unique_ptr<rt::Instance> MakeBossCard(int row);            // ob_bossmushroom .. ob_bosswarrior2
std::unique_ptr<rt::Instance> MakeAchievementCard(int row);     // the seven achievement cards
std::unique_ptr<rt::Instance> MakeBookPlaceholder(int row);     // ob_prepare222, ob_prepare333
std::unique_ptr<rt::Instance> MakeAchievementTexts(int row);    // ob_drawachivement
std::unique_ptr<rt::Instance> MakeAchievementNotice(int row);   // ob_achivegetalarm
std::unique_ptr<rt::Instance> MakeAchievementButton(int row);   // ob_achivement

}  // namespace frog
