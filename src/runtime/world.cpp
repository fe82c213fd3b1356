// The frame loop and the instance bookkeeping behind queries, suspension and room changes.
#include "runtime/world.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>

#include "runtime/check.h"
#include "runtime/file_store.h"

namespace rt {

World::World(const GameDef& def, const Assets& assets, Audio& audio, FileStore* files, std::uint64_t seed)
    : def_(def), assets_(assets), audio_(audio), files_(files), random_(seed) {
  const size_t n = def_.kinds.size();
  by_kind_.resize(n);
  active_count_.assign(n, 0);
  living_count_.assign(n, 0);
  family_.resize(n);
  kind_sprite_.assign(n, kNoSprite);
  for (size_t k = 0; k < n; ++k) {
    const KindDef& kd = def_.kinds[k];
    RT_CHECK(kd.parent >= kNoKind && kd.parent < static_cast<KindId>(n), "the kind table names a parent that is no kind");
    const bool fresh = kind_index_.emplace(kd.name, static_cast<KindId>(k)).second;
    RT_CHECK(fresh, "two kinds of the kind table share one name");
    // A kind's family is itself plus every kind that has it somewhere up its parent chain.
    for (KindId up = static_cast<KindId>(k); up != kNoKind; up = def_.kinds[static_cast<size_t>(up)].parent) {
      family_[static_cast<size_t>(up)].push_back(static_cast<KindId>(k));
    }
    if (kd.sprite) {
      kind_sprite_[k] = assets_.FindSprite(kd.sprite);
      if (kind_sprite_[k] == kNoSprite) std::fprintf(stderr, "frogmine: kind %s has no picture %s\n", kd.name, kd.sprite);
    }
  }
  CheckContactTable();
  // Every kind a row names is one side, measured once a phase however many rows name it.
  std::vector<int> slot_of(n, -1);
  const auto slot = [&](KindId side) {
    int& s = slot_of[static_cast<size_t>(side)];
    if (s < 0) {
      s = static_cast<int>(side_boxes_.size());
      side_boxes_.emplace_back();
      for (KindId member : family_[static_cast<size_t>(side)]) kind_slots_[static_cast<size_t>(member)].push_back(s);
    }
    return s;
  };
  kind_slots_.resize(n);
  for (const ContactDef& c : def_.contacts) {
    const int self = slot(c.self), other = slot(c.other);
    row_sides_.push_back(c.once == MeetsOnce::kOther ? RowSides{other, self} : RowSides{self, other});
  }
  row_grids_.resize(def_.contacts.size());
  for (const RoomDef& r : def_.rooms) {
    SpriteId back = r.background ? assets_.FindSprite(r.background) : kNoSprite;
    if (r.background && back == kNoSprite) std::fprintf(stderr, "frogmine: room %s has no picture %s\n", r.name, r.background);
    room_background_.push_back(back);
  }
}

World::~World() = default;

FileStore& World::files() {
  RT_CHECK(files_, "this world was made without a file store");
  return *files_;
}

void World::SetPlatform(Platform* platform) { platform_ = platform ? platform : &default_platform_; }

SpriteId World::FindSprite(std::string_view name) const { return assets_.FindSprite(std::string(name)); }

void World::PlaySound(const std::string& name, bool loop) {
  if (record_sounds_) started_sounds_.push_back(name);
  last_started_[name] = frame_;
  audio_.Play(name, loop);
}

bool World::SoundStartedWithin(const std::string& name, std::uint64_t frames) const {
  const auto found = last_started_.find(name);
  return found != last_started_.end() && frame_ - found->second <= frames;
}

std::vector<std::string> World::TakeStartedSounds() {
  std::vector<std::string> out;
  out.swap(started_sounds_);
  return out;
}

std::string_view ServiceAnswer::Text(std::string_view name) const {
  for (const auto& [key, text] : texts) {
    if (key == name) return text;
  }
  return {};
}

std::optional<double> ServiceAnswer::Number(std::string_view name) const {
  for (const auto& [key, number] : numbers) {
    if (key == name) return number;
  }
  return std::nullopt;
}

Instance* World::Modal() const {
  Instance* inst = modal_ == kNoInstance ? nullptr : Get(modal_);
  return inst && inst->active() ? inst : nullptr;
}

// ---- kinds and rooms

KindId World::FindKind(std::string_view name) const {
  auto it = kind_index_.find(name);
  return it == kind_index_.end() ? kNoKind : it->second;
}

const char* World::KindName(KindId kind) const {
  return kind >= 0 && kind < kind_count() ? def_.kinds[static_cast<size_t>(kind)].name : "?";
}

bool World::IsA(KindId kind, KindId base) const {
  for (KindId k = kind; k != kNoKind; k = def_.kinds[static_cast<size_t>(k)].parent) {
    if (k == base) return true;
  }
  return false;
}

RoomId World::FindRoom(std::string_view name) const {
  for (size_t i = 0; i < def_.rooms.size(); ++i) {
    if (name == def_.rooms[i].name) return static_cast<RoomId>(i);
  }
  return -1;
}

const char* World::RoomName(RoomId room) const {
  return room >= 0 && room < room_count() ? def_.rooms[static_cast<size_t>(room)].name : "";
}

void World::GotoRoom(RoomId room) {
  RT_CHECK(room >= 0 && room < room_count(), "GotoRoom: no such room");
  pending_room_ = room;
}

void World::GotoRoom(std::string_view name) {
  const RoomId room = FindRoom(name);
  RT_CHECK(room >= 0, "GotoRoom: no room of that name");
  GotoRoom(room);
}

void World::EnterRoomNow(RoomId room) {
  RT_CHECK(room >= 0 && room < room_count(), "EnterRoomNow: no such room");
  RT_CHECK(!in_frame_, "EnterRoomNow during a frame would free instances that the frame still steps: "
                       "a handler calls GotoRoom, which changes the room when the frame's events are done");
  for (auto& inst : instances_) {
    if (!inst->dead_ && !inst->persistent) Kill(*inst, false);
  }
  Reclaim();
  room_ = room;
  pending_room_ = -1;
  for (const Placement& p : def_.rooms[static_cast<size_t>(room)].items) Create(p.kind, p.x, p.y);
}

// ---- instances

Instance* World::Create(KindId kind, double x, double y) {
  RT_CHECK(kind >= 0 && kind < kind_count(), "Create: no such kind");
  const KindDef& kd = def_.kinds[static_cast<size_t>(kind)];
  RT_CHECK(!kd.family, "Create: a family kind holds no instances; create one of its members");
  std::unique_ptr<Instance> made = kd.make ? kd.make(kd.row) : std::make_unique<Instance>();
  Instance* inst = made.get();
  inst->world_ = this;
  inst->id_ = next_id_++;
  inst->kind_ = kind;
  inst->x = x;
  inst->y = y;
  inst->depth = kd.depth;
  inst->sprite = kind_sprite_[static_cast<size_t>(kind)];
  if (!kd.make) inst->image_speed = 0;
  instances_.push_back(std::move(made));
  by_kind_[static_cast<size_t>(kind)].push_back(inst);
  by_id_.emplace(inst->id_, inst);
  ++active_count_[static_cast<size_t>(kind)];
  ++living_count_[static_cast<size_t>(kind)];
  inst->OnCreate();
  return inst;
}

Instance* World::Get(InstId id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() || it->second->dead_ ? nullptr : it->second;
}

void World::Kill(Instance& inst, bool run_destroy) {
  if (inst.dead_) return;
  inst.dead_ = true;
  has_dead_ = true;
  if (!inst.suspended_) --active_count_[static_cast<size_t>(inst.kind_)];
  --living_count_[static_cast<size_t>(inst.kind_)];
  if (run_destroy) inst.OnDestroy();
}

int World::Count(KindId kind) const {
  int n = 0;
  for (KindId k : family_[static_cast<size_t>(kind)]) n += active_count_[static_cast<size_t>(k)];
  return n;
}

int World::CountLiving(KindId kind) const {
  int n = 0;
  for (KindId k : family_[static_cast<size_t>(kind)]) n += living_count_[static_cast<size_t>(k)];
  return n;
}

Instance* World::First(KindId kind) const {
  Instance* best = nullptr;
  for (KindId k : family_[static_cast<size_t>(kind)]) {
    for (Instance* inst : by_kind_[static_cast<size_t>(k)]) {
      if (!inst->active()) continue;
      if (!best || inst->id_ < best->id_) best = inst;
      break;  // lists are in creation order: the first active one is that kind's earliest
    }
  }
  return best;
}

std::vector<Instance*> World::List(KindId kind) const {
  std::vector<Instance*> out;
  const auto& fam = family_[static_cast<size_t>(kind)];
  for (KindId k : fam) {
    for (Instance* inst : by_kind_[static_cast<size_t>(k)]) {
      if (inst->active()) out.push_back(inst);
    }
  }
  if (fam.size() > 1) {
    std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->id_ < b->id_; });
  }
  return out;
}

bool World::Touches(const Instance& inst, KindId kind) const {
  if (!inst.HasBox()) return false;
  const Rect box = inst.Box();
  for (KindId k : family_[static_cast<size_t>(kind)]) {
    for (const Instance* other : by_kind_[static_cast<size_t>(k)]) {
      if (other != &inst && other->active() && other->HasBox() && other->Box().Overlaps(box)) return true;
    }
  }
  return false;
}

bool World::Touchable(const Instance& inst) const {
  if (!inst.HasBox()) return false;
  if (room_ < 0 || room_background_[static_cast<size_t>(room_)] == kNoSprite) return true;
  return inst.depth <= def_.rooms[static_cast<size_t>(room_)].background_depth;
}

bool World::PressedOnThisFrame(const Instance& inst) const {
  return press_frame_ == frame_ && frame_ != 0 && Touchable(inst) && inst.Box().Contains(press_x_, press_y_);
}

bool World::TouchPassedOver(const Instance& inst) const {
  if (!pointer_down_ || sweep_frame_ != frame_ || !Touchable(inst)) return false;
  // Clips the path to the box, one pair of sides at a time.
  const Rect b = inst.Box();
  double t0 = 0, t1 = 1;
  const double dx = sweep_x1_ - sweep_x0_, dy = sweep_y1_ - sweep_y0_;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {sweep_x0_ - b.left, b.right - sweep_x0_, sweep_y0_ - b.top, b.bottom - sweep_y0_};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

void World::DestroyAll(KindId kind) {
  for (Instance* inst : List(kind)) inst->Destroy();
}

void World::RemoveAll(KindId kind) {
  for (Instance* inst : List(kind)) inst->Remove();
}

void World::SetSuspended(Instance& inst, bool suspended) {
  if (inst.dead_ || inst.suspended_ == suspended) return;
  inst.suspended_ = suspended;
  active_count_[static_cast<size_t>(inst.kind_)] += suspended ? -1 : 1;
}

void World::Suspend(KindId kind) {
  for (KindId k : family_[static_cast<size_t>(kind)]) {
    for (Instance* inst : by_kind_[static_cast<size_t>(k)]) SetSuspended(*inst, true);
  }
}

void World::Resume(KindId kind) {
  for (KindId k : family_[static_cast<size_t>(kind)]) {
    for (Instance* inst : by_kind_[static_cast<size_t>(k)]) SetSuspended(*inst, false);
  }
}

void World::ResumeAll() {
  for (auto& inst : instances_) SetSuspended(*inst, false);
}

std::vector<const Instance*> World::Living() const {
  std::vector<const Instance*> out;
  out.reserve(instances_.size());
  for (const auto& inst : instances_) {
    if (!inst->dead_) out.push_back(inst.get());
  }
  return out;
}

void World::Reclaim() {
  if (!has_dead_) return;
  RT_CHECK(!in_frame_, "instances are reclaimed only when the frame's events are done");
  for (auto& list : by_kind_) {
    std::erase_if(list, [](const Instance* i) { return i->dead_; });
  }
  for (const auto& inst : instances_) {
    if (inst->dead_) by_id_.erase(inst->id_);
  }
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return i->dead_; });
  has_dead_ = false;
}

// ---- the frame

namespace {
constexpr size_t kAhead = 6;  // instances asked for ahead of the one visited
}  // namespace

// Visits the instances that existed when the phase began, in creation order; instances created
// during the phase wait for the next one. Indices stay valid while the vector grows.
template <class F>
void World::EachActive(F&& fn) {
  const size_t n = instances_.size();
  for (size_t i = 0; i < n; ++i) {
    // Instances lie wherever they were allocated: asking ahead for a later one hides the wait on a crowd
    // that no longer fits the cache.
    if (i + kAhead < n) __builtin_prefetch(instances_[i + kAhead].get());
    Instance* inst = instances_[i].get();
    if (inst->active()) fn(*inst);
  }
}

void World::RunFrame() {
  RT_CHECK(!in_frame_, "RunFrame from inside a frame");
  ++frame_;
  in_frame_ = true;
  RunAnswers();
  RunTimers();
  RunTouches();
  RunBackKey();
  EachActive([](Instance& inst) { inst.OnStep(); });
  RunMotion();
  RunContacts();
  RunDrawing();
  in_frame_ = false;
  audio_.Tick();
  if (files_) files_->Tick();
  Reclaim();
  if (pending_room_ >= 0) EnterRoomNow(pending_room_);
}

void World::RunAnswers() {
  if (services_) services_->BeginFrame(*this);
  std::vector<ServiceAnswer> due;
  due.swap(answers_);
  for (const ServiceAnswer& answer : due) {
    EachActive([&](Instance& inst) { inst.OnServiceAnswer(answer); });
  }
}

void World::RunTimers() {
  EachActive([this](Instance& inst) {
    for (int n = 0; n < kTimerCount && inst.timers_on_ != 0 && inst.active(); ++n) {
      double& t = inst.timers_[static_cast<size_t>(n)];
      if ((inst.timers_on_ >> n & 1) == 0 || t == Instance::kTimerOff ||
          inst.timer_armed_frame_[static_cast<size_t>(n)] == frame_) {
        continue;
      }
      t -= 1;
      if (t > kTolerance) continue;
      inst.firing_carry_ = t;
      inst.firing_timer_ = n;
      t = Instance::kTimerOff;
      inst.timers_on_ = static_cast<std::uint16_t>(inst.timers_on_ & ~(1u << n));
      inst.OnTimer(n);
      if (inst.firing_timer_ == n) inst.firing_timer_ = -1;
    }
  });
}

void World::RunTouches() {
  std::vector<PointerEvent> queue;
  queue.swap(pointer_queue_);
  double from_x = pointer_x_, from_y = pointer_y_;
  for (const PointerEvent& ev : queue) {
    if (ev.type != PointerEvent::Type::kRelease) {  // a release happens where the pointer last was
      pointer_x_ = ev.x;
      pointer_y_ = ev.y;
    }
    if (ev.type == PointerEvent::Type::kPress && !pointer_down_) {
      touch_is_modal_ = Modal() != nullptr;
      if (!touch_is_modal_) {
        press_frame_ = frame_;
        press_x_ = from_x = ev.x;
        press_y_ = from_y = ev.y;
      }
    }
    Deliver(ev);
  }
  if (!pointer_down_) return;
  if (Instance* modal = Modal()) {
    if (Touchable(*modal) && modal->Box().Contains(pointer_x_, pointer_y_)) modal->OnHoldOn();
    return;
  }
  sweep_frame_ = frame_;
  sweep_x0_ = from_x;
  sweep_y0_ = from_y;
  sweep_x1_ = pointer_x_;
  sweep_y1_ = pointer_y_;
  EachActive([&](Instance& inst) {
    if (Touchable(inst) && inst.Box().Contains(pointer_x_, pointer_y_)) inst.OnHoldOn();
  });
}

// One press or release, to the modal instance alone when the touch is its, else to every instance.
void World::Deliver(const PointerEvent& ev) {
  const bool press = ev.type == PointerEvent::Type::kPress;
  if (ev.type == PointerEvent::Type::kMove || press == pointer_down_) return;  // one pointer: no second press
  pointer_down_ = press;
  const auto on = [this, press](Instance& inst) {
    if (Touchable(inst) && inst.Box().Contains(pointer_x_, pointer_y_)) press ? inst.OnPressOn() : inst.OnReleaseOn();
  };
  const auto anywhere = [press](Instance& inst) { press ? inst.OnPress() : inst.OnRelease(); };
  if (touch_is_modal_) {
    if (Instance* modal = Modal()) {
      on(*modal);
      if (modal->active()) anywhere(*modal);
    }
    return;
  }
  EachActive(on);
  EachActive(anywhere);
}

void World::RunBackKey() {
  if (!back_queued_) return;
  back_queued_ = false;
  // A screen over the game owns the key as it owns the touches: the room beneath never sees it.
  if (Instance* modal = Modal()) {
    modal->OnBackKey();
    return;
  }
  for (const auto& inst : instances_) {
    if (!inst->active()) continue;
    for (KindId back : def_.back_buttons) {
      if (!IsA(inst->kind_, back)) continue;
      inst->OnPressOn();  // may create instances: nothing after it touches the list
      return;
    }
  }
}

void World::RunMotion() {
  EachActive([](Instance& inst) {
    inst.vspeed += inst.gravity;
    inst.x += inst.hspeed;
    inst.y += inst.vspeed;
    if (inst.image_speed != 0) {
      const int count = inst.frame_count();
      inst.image_index += inst.image_speed;
      if (count > 0 && (inst.image_index >= count || inst.image_index < 0)) {
        inst.image_index = std::fmod(inst.image_index, count);
        if (inst.image_index < 0) inst.image_index += count;
      }
    }
  });
}

// Two rows cover one pair of kinds when each side of one row is related (one below the other) to a
// side of the other row; then two handlers would decide one meeting, and the table's order would matter.
void World::CheckContactTable() const {
  const auto related = [this](KindId a, KindId b) { return IsA(a, b) || IsA(b, a); };
  const auto& rows = def_.contacts;
  for (size_t i = 0; i < rows.size(); ++i) {
    RT_CHECK(rows[i].self >= 0 && rows[i].self < kind_count() && rows[i].other >= 0 && rows[i].other < kind_count(),
             "a contact row names no kind");
    RT_CHECK(!related(rows[i].self, rows[i].other), "a contact row pairs a kind with its own family");
    for (size_t j = 0; j < i; ++j) {
      const bool same = related(rows[i].self, rows[j].self) && related(rows[i].other, rows[j].other);
      const bool crossed = related(rows[i].self, rows[j].other) && related(rows[i].other, rows[j].self);
      RT_CHECK(!same && !crossed, "two contact rows cover one pair of kinds: give the pair one row and one handler");
    }
  }
  RT_CHECK(rows.size() < (size_t{1} << 15), "the contact table holds too many rows");
}

// ---- contacts
//
// Each pair is one 64-bit key: the earlier-created instance's place in creation order, then the later
// one's, then the row and which of the two is its `self`. Keys are unique, so sorting them puts the
// pairs in their meeting order, whatever order they were found in; a radix sort on the two places
// keeps that cost linear however many pairs a crowded field makes.
namespace {

constexpr int kRowBits = 15;  // the row, above a bit that says the later instance is the row's `self`
constexpr int kPlaceShift = kRowBits + 1;
constexpr std::uint32_t kNoPartner = ~std::uint32_t{0};

std::uint64_t PairKey(std::uint32_t self, std::uint32_t other, std::size_t row, int place_bits) {
  const bool self_later = self > other;
  const std::uint64_t lo = self_later ? other : self, hi = self_later ? self : other;
  return (lo << (kPlaceShift + place_bits)) | (hi << kPlaceShift) | (std::uint64_t{row} << 1) | self_later;
}

// A uniform grid over the field and well beyond it; a box past its edges counts in the edge cells, so
// every box has cells and two overlapping boxes always share one.
constexpr int kGridSide = 16;
constexpr double kCellSize = 128, kGridLeft = -512, kGridTop = -768;

int CellOf(double v, double origin) {
  return static_cast<int>(std::clamp(std::floor((v - origin) / kCellSize), 0.0, double{kGridSide - 1}));
}

}  // namespace

bool World::RankBefore(const Boxed& box, std::uint32_t place) { return box.rank < place; }

// Every instance's box, measured once, into each side that covers its kind, in creation order.
void World::MeasureBoxes() {
  for (std::vector<Boxed>& side : side_boxes_) side.clear();
  const size_t n = instances_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(instances_[i + kAhead].get());
    Instance& inst = *instances_[i];
    const std::vector<int>& slots = kind_slots_[static_cast<size_t>(inst.kind_)];
    if (slots.empty() || !inst.active() || !inst.HasBox()) continue;
    const Rect box = inst.Box();
    // A box with no number in it overlaps nothing.
    if (!(box.left <= box.right && box.top <= box.bottom)) continue;
    const Boxed boxed{box, static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(CellOf(box.left, kGridLeft)),
                      static_cast<std::uint8_t>(CellOf(box.top, kGridTop)), static_cast<std::uint8_t>(CellOf(box.right, kGridLeft)),
                      static_cast<std::uint8_t>(CellOf(box.bottom, kGridTop))};
    for (const int s : slots) side_boxes_[static_cast<size_t>(s)].push_back(boxed);
  }
}

// Small sides are compared whole; otherwise the looked-up side goes into the cells its boxes cover, and
// each box of the other side looks only in its own cells.
void World::BuildGrid(Grid& grid, const std::vector<Boxed>& boxes) {
  grid.start.assign(kGridSide * kGridSide + 1, 0);
  for (const Boxed& o : boxes) {
    for (int y = o.y0; y <= o.y1; ++y) {
      for (int x = o.x0; x <= o.x1; ++x) ++grid.start[static_cast<size_t>(y * kGridSide + x + 1)];
    }
  }
  for (size_t i = 1; i < grid.start.size(); ++i) grid.start[i] += grid.start[i - 1];
  grid.items.resize(static_cast<size_t>(grid.start.back()));
  grid_fill_.assign(grid.start.begin(), grid.start.end() - 1);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Boxed& o = boxes[i];
    for (int y = o.y0; y <= o.y1; ++y) {
      for (int x = o.x0; x <= o.x1; ++x) {
        grid.items[static_cast<size_t>(grid_fill_[static_cast<size_t>(y * kGridSide + x)]++)] = static_cast<std::uint32_t>(i);
      }
    }
  }
}

// The earliest box of the row's looked-up side, at place `from` or later, that overlaps `looker`'s box;
// kNoPartner when there is none. Both the side and each cell's list are in creation order, so the
// first overlap found in a cell is that cell's earliest.
std::uint32_t World::Partner(std::size_t row, const Boxed& looker, std::uint32_t from) const {
  const std::vector<Boxed>& looked = side_boxes_[static_cast<size_t>(row_sides_[row].looked)];
  const Grid& grid = row_grids_[row];
  if (grid.start.empty()) {
    for (auto it = std::lower_bound(looked.begin(), looked.end(), from, RankBefore); it != looked.end(); ++it) {
      if (looker.box.Overlaps(it->box)) return it->rank;
    }
    return kNoPartner;
  }
  std::uint32_t best = kNoPartner;
  for (int y = looker.y0; y <= looker.y1; ++y) {
    for (int x = looker.x0; x <= looker.x1; ++x) {
      const size_t cell = static_cast<size_t>(y * kGridSide + x);
      const auto end = grid.items.begin() + grid.start[cell + 1];
      auto it = grid.items.begin() + grid.start[cell];
      if (from > 0) it = std::lower_bound(it, end, from, [&looked](std::uint32_t i, std::uint32_t place) { return looked[i].rank < place; });
      for (; it != end; ++it) {
        const Boxed& o = looked[*it];
        if (o.rank >= best) break;
        if (looker.box.Overlaps(o.box)) {
          best = o.rank;
          break;
        }
      }
    }
  }
  return best;
}

void World::CollectContacts() {
  contact_keys_.clear();
  if (def_.contacts.empty()) return;
  MeasureBoxes();
  place_bits_ = std::max(1, static_cast<int>(std::bit_width(instances_.size())));
  RT_CHECK(kPlaceShift + 2 * place_bits_ <= 64, "too many instances for the contact phase");
  for (size_t r = 0; r < def_.contacts.size(); ++r) {
    const MeetsOnce once = def_.contacts[r].once;
    const std::vector<Boxed>& lookers = side_boxes_[static_cast<size_t>(row_sides_[r].looker)];
    const std::vector<Boxed>& looked = side_boxes_[static_cast<size_t>(row_sides_[r].looked)];
    Grid& grid = row_grids_[r];
    grid.start.clear();
    if (lookers.empty() || looked.empty()) continue;
    const auto emit = [&](std::uint32_t looker, std::uint32_t partner) {
      contact_keys_.push_back(once == MeetsOnce::kOther ? PairKey(partner, looker, r, place_bits_) : PairKey(looker, partner, r, place_bits_));
    };
    const bool whole = lookers.size() <= 2 || looked.size() <= 2 || lookers.size() * looked.size() <= 256;
    if (!whole) BuildGrid(grid, looked);
    if (once != MeetsOnce::kNeither) {
      for (const Boxed& a : lookers) {
        const std::uint32_t partner = Partner(r, a, 0);
        if (partner != kNoPartner) emit(a.rank, partner);
      }
      continue;
    }
    if (whole) {
      for (const Boxed& a : lookers) {
        for (const Boxed& o : looked) {
          if (a.box.Overlaps(o.box)) emit(a.rank, o.rank);
        }
      }
      continue;
    }
    // A pair that shares several cells counts in one: the cell of the top left corner of their overlap.
    for (const Boxed& a : lookers) {
      for (int y = a.y0; y <= a.y1; ++y) {
        for (int x = a.x0; x <= a.x1; ++x) {
          const size_t cell = static_cast<size_t>(y * kGridSide + x);
          for (int i = grid.start[cell]; i < grid.start[cell + 1]; ++i) {
            const Boxed& o = looked[grid.items[static_cast<size_t>(i)]];
            // The grid is monotonic, so the overlap's corner lies in the cell of the larger first cells.
            if (std::max(a.x0, o.x0) != x || std::max(a.y0, o.y0) != y || !a.box.Overlaps(o.box)) continue;
            emit(a.rank, o.rank);
          }
        }
      }
    }
  }
  SortContactKeys();
}

// Least significant digit first, over the two places only (the row bits below them never decide, as no
// two keys share both places), in as few passes as digits of at most 12 bits allow.
void World::SortContactKeys() {
  std::vector<std::uint64_t>& keys = contact_keys_;
  if (keys.size() < 256) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  contact_scratch_.resize(keys.size());
  const int bits = 2 * place_bits_;
  const int passes = (bits + 11) / 12;
  const int digit = (bits + passes - 1) / passes;
  const std::uint64_t mask = (std::uint64_t{1} << digit) - 1;
  radix_count_.resize((size_t{1} << digit) + 1);
  for (int shift = kPlaceShift; shift < kPlaceShift + bits; shift += digit) {
    std::fill(radix_count_.begin(), radix_count_.end(), 0u);
    for (const std::uint64_t k : keys) ++radix_count_[((k >> shift) & mask) + 1];
    for (size_t i = 1; i < radix_count_.size(); ++i) radix_count_[i] += radix_count_[i - 1];
    for (const std::uint64_t k : keys) contact_scratch_[radix_count_[(k >> shift) & mask]++] = k;
    keys.swap(contact_scratch_);
  }
}

std::size_t World::FindContacts() {
  RT_CHECK(!in_frame_, "FindContacts is for a standing field, between frames");
  CollectContacts();
  return contact_keys_.size();
}

// Instances made by a handler go to the end of the list, so the places taken at the start still hold.
// The found pairs meet in their order; when a pair of a once-meeting side does not meet, that side's
// next partner joins them, and it always comes later in the order, as a side's pairs go by its partner.
void World::RunContacts() {
  CollectContacts();
  const std::uint64_t place_mask = (std::uint64_t{1} << place_bits_) - 1;
  contact_retries_.clear();
  const auto later = std::greater<std::uint64_t>();
  size_t next = 0;
  while (true) {
    std::uint64_t key;
    if (!contact_retries_.empty() && (next == contact_keys_.size() || contact_retries_.front() < contact_keys_[next])) {
      std::pop_heap(contact_retries_.begin(), contact_retries_.end(), later);
      key = contact_retries_.back();
      contact_retries_.pop_back();
    } else if (next < contact_keys_.size()) {
      key = contact_keys_[next++];
    } else {
      break;
    }
    const size_t lo_place = static_cast<size_t>(key >> (kPlaceShift + place_bits_));
    const size_t hi_place = static_cast<size_t>((key >> kPlaceShift) & place_mask);
    Instance* lo = instances_[lo_place].get();
    Instance* hi = instances_[hi_place].get();
    const size_t r = static_cast<size_t>((key >> 1) & ((1u << kRowBits) - 1));
    const ContactDef& row = def_.contacts[r];
    const bool self_later = key & 1;
    if (lo->active() && hi->active()) {
      if (self_later) row.fn(*hi, *lo);
      else row.fn(*lo, *hi);
      continue;
    }
    if (row.once == MeetsOnce::kNeither) continue;
    // The looker is the side that meets once: `self` for kSelf, `other` for kOther.
    const bool looker_is_hi = self_later == (row.once == MeetsOnce::kSelf);
    const Instance& looker = looker_is_hi ? *hi : *lo;
    if (looker.dead()) continue;  // gone for good; a suspended one may yet be resumed
    const std::vector<Boxed>& lookers = side_boxes_[static_cast<size_t>(row_sides_[r].looker)];
    const auto looker_place = static_cast<std::uint32_t>(looker_is_hi ? hi_place : lo_place);
    const auto it = std::lower_bound(lookers.begin(), lookers.end(), looker_place, RankBefore);
    const std::uint32_t after = static_cast<std::uint32_t>(looker_is_hi ? lo_place : hi_place);
    const std::uint32_t partner = Partner(r, *it, after + 1);
    if (partner == kNoPartner) continue;
    contact_retries_.push_back(row.once == MeetsOnce::kSelf ? PairKey(looker_place, partner, r, place_bits_)
                                                            : PairKey(partner, looker_place, r, place_bits_));
    std::push_heap(contact_retries_.begin(), contact_retries_.end(), later);
  }
}

void World::RunDrawing() {
  draw_.clear();
  std::vector<Instance*> order;
  order.reserve(instances_.size());
  for (auto& inst : instances_) {
    if (inst->active() && inst->visible) order.push_back(inst.get());
  }
  // Deeper first; equal depths in creation order.
  std::stable_sort(order.begin(), order.end(), [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  Canvas canvas(draw_);
  canvas.SetLayer(Layer::kField);
  const SpriteId back = room_ >= 0 ? room_background_[static_cast<size_t>(room_)] : kNoSprite;
  const int back_depth = room_ >= 0 ? def_.rooms[static_cast<size_t>(room_)].background_depth : 0;
  bool back_drawn = back == kNoSprite;
  for (Instance* inst : order) {
    if (!back_drawn && inst->depth <= back_depth) {
      SpriteCmd cmd;
      cmd.sprite = back;
      canvas.Sprite(cmd);
      back_drawn = true;
    }
    if (inst->active()) inst->OnDraw(canvas);
  }
  if (!back_drawn) {
    SpriteCmd cmd;
    cmd.sprite = back;
    canvas.Sprite(cmd);
  }
  canvas.SetLayer(Layer::kScreen);
  for (Instance* inst : order) {
    if (inst->active()) inst->OnDrawScreen(canvas);
  }
}

// ---- pictures ahead

std::vector<SpriteId> World::RoomPictures() const {
  std::vector<SpriteId> out;
  auto add = [&](SpriteId id) {
    if (id != kNoSprite && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  };
  for (size_t r = 0; r < def_.rooms.size(); ++r) {
    add(room_background_[r]);
    for (const Placement& p : def_.rooms[r].items) add(kind_sprite_[static_cast<size_t>(p.kind)]);
  }
  return out;
}

}  // namespace rt
