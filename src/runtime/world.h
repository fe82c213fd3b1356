// The world: kinds, rooms, instances and the frame loop that runs their events in a fixed order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
  bool family = false;  // a parent that holds no instances of its own, only its members
};

// One row of the contact table: while an instance of `self` and one of `other` overlap, fn(self, other)
// runs, every frame of the overlap. Either side may name a family.
//
// The rule, which makes the outcome independent of the table's order:
// - A pair of kinds has one row, whose one handler applies what happens to both sides. No two rows
//   may cover the same pair of kinds in either order, and no row may pair a family with itself.
// - Boxes are measured once, when the contact phase begins (after motion); every overlapping pair of
//   every row is found then. Instances made during the phase wait for the next frame.
// - The pairs meet one by one, ordered by their earlier-created instance, then by the later one.
// - A pair meets only while both its instances are still active: an instance that a handler removed,
//   destroyed or suspended takes part in no later pair of the phase. So an arrow that removes itself
//   on its first touch hurts one monster, the earliest, however many it overlaps.
// - A row may say that one side meets once: each of its instances needs one pair of the row in a phase,
//   because the handler removes it or because a second meeting would change nothing. Its pairs then meet
//   as above up to the first that meets, and the rest are never looked for, so a crowd of overlaps does
//   not cost a pair each.
enum class MeetsOnce : std::uint8_t { kNeither, kSelf, kOther };

struct ContactDef {
  KindId self;
  KindId other;
  void (*fn)(Instance& self, Instance& other);
  MeetsOnce once = MeetsOnce::kNeither;
};

struct Placement {
  KindId kind;
  double x, y;
};

struct RoomDef {
  const char* name;
  const char* background;        // picture drawn at (0, 0), or nullptr
  std::vector<Placement> items;  // created in this order on entry
  // Where the background stands among the instances' depths: behind everything by default; a room
  // whose page covers what walks in from another room puts it in front of those instances.
  int background_depth = kBackgroundBehindAll;
  static constexpr int kBackgroundBehindAll = 1 << 30;
};

struct GameDef {
  std::span<const KindDef> kinds;
  std::span<const ContactDef> contacts;
  std::span<const RoomDef> rooms;
  std::span<const KindId> back_buttons = {};  // the kinds that the back key presses (see QueueBack)
};

// What the runtime asks of the platform beyond drawing and sound.
class World;

class Platform {
 public:
  virtual ~Platform() = default;
  virtual void KeepScreenOn() {}
};

// An answer of an outside service (advertising, a leaderboard): the named texts and numbers it sent.
struct ServiceAnswer {
  std::string service;
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<std::pair<std::string, double>> numbers;
  std::string_view Text(std::string_view name) const;  // "" when it sent no such text
  std::optional<double> Number(std::string_view name) const;
};

// The outside services, seen from the frame loop: at the start of every frame they may post the
// answers that are due, which the world then hands to its instances.
class Services {
 public:
  virtual ~Services() = default;
  virtual void BeginFrame(World& /*world*/) {}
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
  bool in_frame() const { return in_frame_; }
  std::uint64_t frame() const { return frame_; }
  const DrawList& last_draw() const { return draw_; }

  // Rooms. GotoRoom from an event takes effect when the frame's events are done.
  void GotoRoom(RoomId room);
  void GotoRoom(std::string_view name);
  void EnterRoomNow(RoomId room);  // between frames only; handlers call GotoRoom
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
  Instance* Create(KindId kind, double x, double y);  // not of a family kind
  template <class T>
  T* CreateAs(KindId kind, double x, double y) {
    return static_cast<T*>(Create(kind, x, y));
  }
  Instance* Get(InstId id) const;  // nullptr once the instance is destroyed or removed
  int Count(KindId kind) const;    // active instances of the kind and its children
  int CountLiving(KindId kind) const;  // the same, suspended ones included
  bool Exists(KindId kind) const { return Count(kind) > 0; }
  Instance* First(KindId kind) const;           // earliest-created active instance
  std::vector<Instance*> List(KindId kind) const;  // active instances in creation order
  // True when `inst`'s box overlaps the box of an active instance of `kind` (or its family) other than itself.
  bool Touches(const Instance& inst, KindId kind) const;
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
  // A touch reaches an instance inside its box, unless the room's backdrop stands in front of it: a page
  // that covers what walks in from another room takes the touches aimed at what it hides.
  bool Touchable(const Instance& inst) const;
  // True when a touch went down in this frame's touch phase inside `inst`'s box (as the box is now).
  bool PressedOnThisFrame(const Instance& inst) const;
  // True while a touch is held and the finger's path in this frame (from where it was a frame ago, or
  // where it went down, to where it is) crosses `inst`'s box: a quick slide misses nothing it passes.
  bool TouchPassedOver(const Instance& inst) const;
  double pointer_x() const { return pointer_x_; }
  double pointer_y() const { return pointer_y_; }
  // A screen over the game (a service's own screen) takes every touch while it lives: presses, holds
  // and releases go to it alone. A touch that went down before it opened still ends where it began,
  // so nothing beneath stays held.
  void SetModal(const Instance& inst) { modal_ = inst.id(); }
  Instance* Modal() const;  // nullptr while no modal instance is alive and active

  // The back key (Escape, a phone's back button): in the touch phase of the next frame, the earliest active
  // instance of a back-button kind gets a touch pressed on it, as if the player had tapped it. Nothing
  // happens in a room without one. While a modal instance lives, it alone gets the key (OnBackKey).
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
  // True when a copy of the sound was started in this frame or in the `frames` frames before it, however
  // short the sound and whoever started it, before or after the asker in the frame.
  bool SoundStartedWithin(const std::string& name, std::uint64_t frames) const;
  // The started sounds are recorded only for those who read them (the driver, tests); interactive
  // play would otherwise grow the record for hours.
  void RecordSounds(bool on) { record_sounds_ = on; }
  std::vector<std::string> TakeStartedSounds();
  SpriteId FindSprite(std::string_view name) const;
  // The answers of outside services reach the instances at ONE fixed point of the frame: its very start,
  // before the timers, as OnServiceAnswer on every active instance, in the order they were posted. An
  // answer posted during a frame (or between frames) waits for the next frame's start. Nothing of the
  // game runs on another thread: a service that works elsewhere posts through its BeginFrame.
  void SetServices(Services* services) { services_ = services; }
  Services* services() const { return services_; }
  void PostAnswer(ServiceAnswer answer) { answers_.push_back(std::move(answer)); }
  // Every picture that entering a room shows at once: the rooms' backdrops and the pictures of the kinds
  // they hold, room by room in table order, each once (for a backend that prepares them ahead).
  std::vector<SpriteId> RoomPictures() const;

  // Finds and orders the pairs that the contact phase would begin with if it began now, without meeting
  // any, and returns how many there are: every overlapping pair, but of a row whose side meets once only
  // each such instance's earliest. For measuring the phase on a standing field.
  std::size_t FindContacts();

 private:
  friend class Instance;
  void Kill(Instance& inst, bool run_destroy);
  void SetSuspended(Instance& inst, bool suspended);
  void Reclaim();
  void CheckContactTable() const;
  void RunAnswers();
  void RunTimers();
  void RunTouches();
  void Deliver(const PointerEvent& ev);
  void RunBackKey();
  void RunMotion();
  void RunContacts();
  void CollectContacts();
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
  std::vector<int> living_count_;                     // exact kind, suspended included
  std::vector<std::vector<KindId>> family_;           // a kind and all its descendants
  std::vector<SpriteId> kind_sprite_;
  std::vector<SpriteId> room_background_;
  std::unordered_map<InstId, Instance*> by_id_;
  std::unordered_map<std::string_view, KindId> kind_index_;
  bool has_dead_ = false;
  bool in_frame_ = false;

  InstId next_id_ = 1;
  std::uint64_t frame_ = 0;
  RoomId room_ = -1;
  RoomId pending_room_ = -1;
  DrawList draw_;
  std::vector<PointerEvent> pointer_queue_;
  bool pointer_down_ = false;
  double pointer_x_ = 0, pointer_y_ = 0;
  std::uint64_t press_frame_ = 0;  // the frame of the last accepted press, and where it went down
  double press_x_ = 0, press_y_ = 0;
  std::uint64_t sweep_frame_ = 0;  // the frame of the last held path, and its two ends
  double sweep_x0_ = 0, sweep_y0_ = 0, sweep_x1_ = 0, sweep_y1_ = 0;
  // The contact phase's working memory, kept from frame to frame.
  struct Boxed {
    Rect box;
    std::uint32_t rank;  // the instance's place in creation order when the phase began
    std::uint8_t x0, y0, x1, y1;  // the cells of the contact grid that the box covers
  };
  // A row's grid: the cells' lists of the looked-up side's boxes, by index, in creation order.
  struct Grid {
    std::vector<int> start;  // empty when the row's sides are small enough to compare whole
    std::vector<std::uint32_t> items;
  };
  struct RowSides {
    int looker, looked;  // the sides (slots) whose boxes look, and are looked up in the grid
  };
  static bool RankBefore(const Boxed& box, std::uint32_t place);
  void MeasureBoxes();
  void BuildGrid(Grid& grid, const std::vector<Boxed>& boxes);
  std::uint32_t Partner(std::size_t row, const Boxed& looker, std::uint32_t from) const;
  void SortContactKeys();
  std::vector<std::vector<int>> kind_slots_;     // per exact kind: the sides a row names that cover it
  std::vector<RowSides> row_sides_;               // per row; a side that meets once is the looker
  std::vector<std::vector<Boxed>> side_boxes_;    // per side: its family's boxes, in creation order
  std::vector<Grid> row_grids_;
  std::vector<int> grid_fill_;
  int place_bits_ = 1;
  std::vector<std::uint64_t> contact_keys_, contact_scratch_, contact_retries_;
  std::vector<std::uint32_t> radix_count_;
  std::vector<std::string> started_sounds_;
  std::unordered_map<std::string, std::uint64_t> last_started_;  // the frame each sound last began
  bool record_sounds_ = false;
  Services* services_ = nullptr;
  std::vector<ServiceAnswer> answers_;
  InstId modal_ = kNoInstance;
  bool touch_is_modal_ = false;  // the touch now held went down on the modal instance
  bool back_queued_ = false;
};

}  // namespace rt
