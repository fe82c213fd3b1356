// One instance of a kind: position, motion, sprite, timers and the event handlers a kind overrides.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/types.h"

namespace rt {

class World;
struct ServiceAnswer;

// An instance's own named values, as the driver's dumps show them.
using NamedValues = std::vector<std::pair<const char*, double>>;

class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // Events, in the order the frame runs them. Each default does nothing.
  virtual void OnCreate() {}
  virtual void OnServiceAnswer(const ServiceAnswer& /*answer*/) {}  // an outside service's answer
  virtual void OnTimer(int /*n*/) {}
  virtual void OnPressOn() {}    // a touch pressed inside this instance's box
  virtual void OnPress() {}      // a touch pressed anywhere
  virtual void OnReleaseOn() {}  // a touch released inside this instance's box
  virtual void OnRelease() {}    // a touch released anywhere
  virtual void OnHoldOn() {}     // every frame while a touch is held inside the box
  virtual void OnBackKey() {}    // the back key, given to the modal instance alone while it lives
  virtual void OnStep() {}
  virtual void OnDestroy() {}
  virtual void OnDraw(Canvas& canvas) { DrawSelf(canvas); }
  virtual void OnDrawScreen(Canvas& /*canvas*/) {}
  // Adds the values that the kind keeps of its own (a monster's health, a button's tap count).
  virtual void DumpValues(NamedValues& /*out*/) const {}

  InstId id() const { return id_; }
  KindId kind() const { return kind_; }
  World& world() const { return *world_; }
  // Alive and not suspended: takes part in events, drawing, touches, contacts and counts.
  bool active() const { return !dead_ && !suspended_; }
  bool dead() const { return dead_; }
  bool suspended() const { return suspended_; }

  // Destroy runs OnDestroy; Remove is silent. Either way the instance takes part in nothing more.
  void Destroy();
  void Remove();

  // Motion. Directions are degrees counter-clockwise from the +x axis; y grows downwards.
  double speed() const;
  double direction() const;
  void SetMotion(double speed, double direction);
  void SetSpeed(double speed);  // keeps the direction
  // Sets direction and speed once towards a point; the instance keeps going past it.
  void MoveTowards(double px, double py, double speed);

  // Timers count down once a frame and fire in the frame in which they run down.
  // Re-arming a timer inside its own firing carries the overshoot, so fractional
  // intervals keep their exact average: 7.5 fires 4 times in every 30 frames.
  void SetTimer(int n, double frames);
  void StopTimer(int n);
  bool TimerRunning(int n) const;
  double TimerLeft(int n) const;

  void SetSprite(SpriteId id);
  void SetSprite(const char* name);
  int frame() const;        // the current picture of the sprite, image_index wrapped
  int frame_count() const;
  bool HasBox() const { return sprite != kNoSprite; }
  Rect Box() const;  // axis-aligned box around the scaled and rotated collision box

  void DrawSelf(Canvas& canvas) const;
  SpriteCmd SpriteCommand() const;

  double x = 0, y = 0;
  double hspeed = 0, vspeed = 0;
  double gravity = 0;  // added to vspeed every frame
  SpriteId sprite = kNoSprite;
  double image_index = 0;
  double image_speed = 1;  // frames of the picture per game frame
  double alpha = 1;
  Color tint = kWhite;
  double xscale = 1, yscale = 1;
  double angle = 0;
  bool additive = false;
  bool visible = true;
  int depth = 0;           // larger draws further back
  bool persistent = false; // carried along on room changes

 private:
  friend class World;

  static constexpr double kTimerOff = -1e300;
  World* world_ = nullptr;
  InstId id_ = kNoInstance;
  KindId kind_ = kNoKind;
  bool dead_ = false;
  bool suspended_ = false;
  int firing_timer_ = -1;
  // Bit n is set while timer n may run: the frame passes an instance with none without reading its timers.
  std::uint16_t timers_on_ = 0;
  static_assert(kTimerCount <= 16);
  double firing_carry_ = 0;
  std::array<std::uint64_t, kTimerCount> timer_armed_frame_{};  // a timer starts counting in the next frame
  std::array<double, kTimerCount> timers_{kTimerOff, kTimerOff, kTimerOff, kTimerOff, kTimerOff, kTimerOff,
                                          kTimerOff, kTimerOff, kTimerOff, kTimerOff, kTimerOff, kTimerOff};
};

}  // namespace rt
