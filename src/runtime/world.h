// The world: kinds, rooms, instances and the frame loop that runs their events in a fixed order.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw_list.h"
#include "runtime/instance.h"
#include "runtime/random.h"
#include "runtime/types.h"

namespace rt {

class FileStore;

// One row of the kind table. A family of kinds shares one factory and passes its row number.
struct KindDef {
  const char* name;
  KindId parent;                                 // kNoKind for none; queries on a parent cover it
  const char* sprite;                            // default picture, or nullptr
  int depth;                                     // larger draws further back
  std::unique_ptr<Instance> (*make)(int row);    // nullptr: a plain picture with no behaviour
  int row = 0;
};

// One row of the contact table: while a `self` and an `other` overlap, fn(self, other) runs every frame.
struct ContactDef {
  KindId self;
  KindId other;
  void (*fn)(Instance& self, Instance& other);
};

struct Placement {
  KindId kind;
  double x, y;
};

struct RoomDef {
  const char* name;
  const char* background;        // picture drawn behind everything at (0, 0), or nullptr
  std::vector<Placement> items;  // created in this order on entry
};

struct GameDef {
  std::span<const KindDef> kinds;
  std::span<const ContactDef> contacts;
  std::span<const RoomDef> rooms;
  std::span<const KindId> back_buttons = {};  // the kinds that the back key presses (see QueueBack)
};

// What the runtime asks of the platform beyond drawing and sound.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual void KeepScreenOn() {}
};

struct PointerEvent {
  enum class Type { kPress, kMove, kRelease } type;
  double x = 0, y = 0;
};

class World {
 public:
  World(const GameDef& def, const Assets& assets, Audio& audio, FileStore* files, std::uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Runs one frame: timers, touches, every-frame handlers, motion, contacts, drawing,
  // then reclaims removed instances and applies a room change asked for during the frame.
  void RunFrame();
  std::uint64_t frame() const { return frame_; }
  const DrawList& last_draw() const { return draw_; }

  // Rooms. GotoRoom from an event takes effect when the frame's events are done.
  void GotoRoom(RoomId room);
  void GotoRoom(std::string_view name);
  void EnterRoomNow(RoomId room);  // between frames only
  RoomId room() const { return room_; }
  RoomId FindRoom(std::string_view name) const;
  const char* RoomName(RoomId room) const;
  int room_count() const { return static_cast<int>(def_.rooms.size()); }

  // Kinds.
  KindId FindKind(std::string_view name) const;
  const char* KindName(KindId kind) const;
  int kind_count() const { return static_cast<int>(def_.kinds.size()); }
  bool IsA(KindId kind, KindId base) const;

  // Instances. Create runs the creation handler at once, inside the caller's event.
  Instance* Create(KindId kind, double x, double y);
  template <class T>
  T* CreateAs(KindId kind, double x, double y) {
    return static_cast<T*>(Create(kind, x, y));
  }
  Instance* Get(InstId id) const;  // nullptr once the instance is destroyed or removed
  int Count(KindId kind) const;    // active instances of the kind and its children
  bool Exists(KindId kind) const { return Count(kind) > 0; }
  Instance* First(KindId kind) const;           // earliest-created active instance
  std::vector<Instance*> List(KindId kind) const;  // active instances in creation order
  void DestroyAll(KindId kind);
  void RemoveAll(KindId kind);
  void Suspend(KindId kind);
  void Resume(KindId kind);
  void ResumeAll();
  // Every living instance, suspended ones included, in creation order (dumps and savers).
  std::vector<const Instance*> Living() const;

  // Touch. Events queue up and are delivered in the touch phase of the next frame.
  void QueuePointer(const PointerEvent& event) { pointer_queue_.push_back(event); }
  bool pointer_down() const { return pointer_down_; }
  double pointer_x() const { return pointer_x_; }
  double pointer_y() const { return pointer_y_; }

  // The back key (Escape, a phone's back button): in the touch phase of the next frame, the earliest active
  // instance of a back-button kind gets a touch pressed on it, as if the player had tapped it. Nothing
  // happens in a room without one.
  void QueueBack() { back_queued_ = true; }

  // Services.
  Random& random() { return random_; }
  Audio& audio() { return audio_; }
  FileStore& files();
  bool has_files() const { return files_ != nullptr; }
  const Assets& assets() const { return assets_; }
  Platform& platform() { return *platform_; }
  void SetPlatform(Platform* platform);
  void PlaySound(const std::string& name, bool loop = false);
  // The started sounds are recorded only for those who read them (the driver, tests); interactive
  // play would otherwise grow the record for hours.
  void RecordSounds(bool on) { record_sounds_ = on; }
  std::vector<std::string> TakeStartedSounds();
  SpriteId FindSprite(std::string_view name) const;
  // Every picture that entering a room shows at once: the rooms' backdrops and the pictures of the kinds
  // they hold, room by room in table order, each once (for a backend that prepares them ahead).
  std::vector<SpriteId> RoomPictures() const;

 private:
  friend class Instance;
  void Kill(Instance& inst, bool run_destroy);
  void SetSuspended(Instance& inst, bool suspended);
  void Reclaim();
  void RunTimers();
  void RunTouches();
  void RunBackKey();
  void RunMotion();
  void RunContacts();
  void RunDrawing();
  template <class F>
  void EachActive(F&& fn);

  GameDef def_;
  const Assets& assets_;
  Audio& audio_;
  FileStore* files_;
  Platform default_platform_;
  Platform* platform_ = &default_platform_;
  Random random_;

  std::vector<std::unique_ptr<Instance>> instances_;  // creation order; dead ones until reclaimed
  std::vector<std::vector<Instance*>> by_kind_;       // exact kind, creation order
  std::vector<int> active_count_;                     // exact kind
  std::vector<std::vector<KindId>> family_;           // a kind and all its descendants
  std::vector<SpriteId> kind_sprite_;
  std::vector<SpriteId> room_background_;
  std::unordered_map<InstId, Instance*> by_id_;
  std::unordered_map<std::string_view, KindId> kind_index_;
  bool has_dead_ = false;

  InstId next_id_ = 1;
  std::uint64_t frame_ = 0;
  RoomId room_ = -1;
  RoomId pending_room_ = -1;
  DrawList draw_;
  std::vector<PointerEvent> pointer_queue_;
  bool pointer_down_ = false;
  double pointer_x_ = 0, pointer_y_ = 0;
  std::vector<std::string> started_sounds_;
  bool record_sounds_ = false;
  bool back_queued_ = false;
};

}  // namespace rt
