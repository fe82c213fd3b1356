// The rank banner's pages: what each shows, where, and the ghost's lines.
#pragma once

#include <array>

namespace frog::combat {

inline constexpr double kPageY = 140, kPageTextX = 120;
inline constexpr double kGhostLineX = 700, kGhostLineY = 130;
inline constexpr int kPages = 8;  // 0 and 7 the rank, 1..6 the strengths and the mine
inline constexpr double kPageTime = 45, kGhostMoodTime = 90;

// The fire page tells the burn a second as the banner has always rounded it.
inline constexpr std::array<const char*, 5> kFireTexts = {"공격력1/s", "공격력2/s", "공격력4/s", "공격력8/s", "공격력20/s"};

struct PlacedText {
  const char* text;
  double x;
};
inline constexpr std::array<PlacedText, 5> kMineStageTexts = {
    {{"1단계", 127}, {"2단계", 127}, {"3단계", 127}, {"4단계", 127}, {"5단계(만렙)", 120}}};
inline constexpr std::array<const char*, 17> kOreYieldTexts = {
    "120개", "170개", "210개", "250개", "300개", "330개", "360개", "400개", "450개",
    "480개", "520개", "550개", "580개", "610개", "640개", "670개", "777개(만렙)"};
inline constexpr double kOreYieldX = 128;
inline constexpr std::array<const char*, 5> kAxeSpeedTexts = {"속도100%", "속도133%", "속도166%", "속도216%",
                                                              "속도266%(만렙)"};
inline constexpr double kAxeSpeedX = 122;

// The ghost's lines by its mood `index`, below the top level and at it. Moods 0 and 2 name the price.
inline constexpr const char* kLookingLine = "마녀는 어디에?";
inline constexpr const char* kTouchMeLine = "달성했다면 터치미!";
inline constexpr const char* kTopGreeting = "용사님 안녕하세요?";
inline constexpr const char* kTopThinking = "음..";
inline constexpr const char* kTopCheers = "축하드립니다!";

}  // namespace frog::combat
