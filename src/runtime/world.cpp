// The frame loop and the instance bookkeeping behind queries, suspension and room changes.
#include "runtime/world.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "runtime/file_store.h"

namespace rt {

World::World(const GameDef& def, const Assets& assets, Audio& audio, FileStore* files, std::uint64_t seed)
    : def_(def), assets_(assets), audio_(audio), files_(files), random_(seed) {
  const size_t n = def_.kinds.size();
  by_kind_.resize(n);
  active_count_.assign(n, 0);
  family_.resize(n);
  kind_sprite_.assign(n, kNoSprite);
  for (size_t k = 0; k < n; ++k) {
    const KindDef& kd = def_.kinds[k];
    assert(kd.parent < static_cast<KindId>(n) && "kind parent out of range");
    const bool fresh = kind_index_.emplace(kd.name, static_cast<KindId>(k)).second;
    assert(fresh && "two kinds share one name");
    (void)fresh;
    // A kind's family is itself plus every kind that has it somewhere up its parent chain.
    for (KindId up = static_cast<KindId>(k); up != kNoKind; up = def_.kinds[static_cast<size_t>(up)].parent) {
      family_[static_cast<size_t>(up)].push_back(static_cast<KindId>(k));
    }
    if (kd.sprite) {
      kind_sprite_[k] = assets_.FindSprite(kd.sprite);
      if (kind_sprite_[k] == kNoSprite) std::fprintf(stderr, "frogmine: kind %s has no picture %s\n", kd.name, kd.sprite);
    }
  }
  for (const RoomDef& r : def_.rooms) {
    SpriteId back = r.background ? assets_.FindSprite(r.background) : kNoSprite;
    if (r.background && back == kNoSprite) std::fprintf(stderr, "frogmine: room %s has no picture %s\n", r.name, r.background);
    room_background_.push_back(back);
  }
}

World::~World() = default;

FileStore& World::files() {
  assert(files_ && "this world was made without a file store");
  return *files_;
}

void World::SetPlatform(Platform* platform) { platform_ = platform ? platform : &default_platform_; }

SpriteId World::FindSprite(std::string_view name) const { return assets_.FindSprite(std::string(name)); }

void World::PlaySound(const std::string& name, bool loop) {
  if (record_sounds_) started_sounds_.push_back(name);
  audio_.Play(name, loop);
}

std::vector<std::string> World::TakeStartedSounds() {
  std::vector<std::string> out;
  out.swap(started_sounds_);
  return out;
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
  assert(room >= 0 && room < room_count() && "GotoRoom: no such room");
  pending_room_ = room;
}

void World::GotoRoom(std::string_view name) {
  const RoomId room = FindRoom(name);
  assert(room >= 0 && "GotoRoom: no room of that name");
  GotoRoom(room);
}

void World::EnterRoomNow(RoomId room) {
  assert(room >= 0 && room < room_count() && "EnterRoomNow: no such room");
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
  assert(kind >= 0 && kind < kind_count() && "Create: no such kind");
  const KindDef& kd = def_.kinds[static_cast<size_t>(kind)];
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
  if (run_destroy) inst.OnDestroy();
}

int World::Count(KindId kind) const {
  int n = 0;
  for (KindId k : family_[static_cast<size_t>(kind)]) n += active_count_[static_cast<size_t>(k)];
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

// Visits the instances that existed when the phase began, in creation order; instances created
// during the phase wait for the next one. Indices stay valid while the vector grows.
template <class F>
void World::EachActive(F&& fn) {
  const size_t n = instances_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = instances_[i].get();
    if (inst->active()) fn(*inst);
  }
}

void World::RunFrame() {
  ++frame_;
  RunTimers();
  RunTouches();
  RunBackKey();
  EachActive([](Instance& inst) { inst.OnStep(); });
  RunMotion();
  RunContacts();
  RunDrawing();
  audio_.Tick();
  if (files_) files_->Tick();
  Reclaim();
  if (pending_room_ >= 0) EnterRoomNow(pending_room_);
}

void World::RunTimers() {
  EachActive([this](Instance& inst) {
    for (int n = 0; n < kTimerCount && inst.active(); ++n) {
      double& t = inst.timers_[static_cast<size_t>(n)];
      if (t == Instance::kTimerOff || inst.timer_armed_frame_[static_cast<size_t>(n)] == frame_) continue;
      t -= 1;
      if (t > kTolerance) continue;
      inst.firing_carry_ = t;
      inst.firing_timer_ = n;
      t = Instance::kTimerOff;
      inst.OnTimer(n);
      if (inst.firing_timer_ == n) inst.firing_timer_ = -1;
    }
  });
}

void World::RunTouches() {
  std::vector<PointerEvent> queue;
  queue.swap(pointer_queue_);
  for (const PointerEvent& ev : queue) {
    if (ev.type != PointerEvent::Type::kRelease) {  // a release happens where the pointer last was
      pointer_x_ = ev.x;
      pointer_y_ = ev.y;
    }
    switch (ev.type) {
      case PointerEvent::Type::kMove:
        break;
      case PointerEvent::Type::kPress:
        if (pointer_down_) break;  // one pointer: a second press without a release is ignored
        pointer_down_ = true;
        EachActive([&](Instance& inst) {
          if (inst.HasBox() && inst.Box().Contains(ev.x, ev.y)) inst.OnPressOn();
        });
        EachActive([](Instance& inst) { inst.OnPress(); });
        break;
      case PointerEvent::Type::kRelease:
        if (!pointer_down_) break;
        pointer_down_ = false;
        EachActive([&](Instance& inst) {
          if (inst.HasBox() && inst.Box().Contains(pointer_x_, pointer_y_)) inst.OnReleaseOn();
        });
        EachActive([](Instance& inst) { inst.OnRelease(); });
        break;
    }
  }
  if (pointer_down_) {
    EachActive([&](Instance& inst) {
      if (inst.HasBox() && inst.Box().Contains(pointer_x_, pointer_y_)) inst.OnHoldOn();
    });
  }
}

void World::RunBackKey() {
  if (!back_queued_) return;
  back_queued_ = false;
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

// Boxes are taken once per table row, sorted by their left edge, so each instance only meets the
// others whose boxes can reach it. Pairs still run in creation order of the `self` side.
void World::RunContacts() {
  struct Boxed {
    Rect box;
    Instance* inst;
  };
  std::vector<Boxed> others;
  std::vector<Instance*> hits;
  for (const ContactDef& c : def_.contacts) {
    const std::vector<Instance*> selves = List(c.self);
    if (selves.empty()) continue;
    others.clear();
    for (Instance* b : List(c.other)) {
      if (b->HasBox()) others.push_back({b->Box(), b});
    }
    if (others.empty()) continue;
    std::stable_sort(others.begin(), others.end(), [](const Boxed& p, const Boxed& q) { return p.box.left < q.box.left; });
    for (Instance* a : selves) {
      if (!a->active() || !a->HasBox()) continue;
      const Rect box = a->Box();
      // Everything from here on starts right of this box: no overlap possible.
      const auto end = std::upper_bound(others.begin(), others.end(), box.right,
                                        [](double right, const Boxed& o) { return right < o.box.left; });
      hits.clear();
      for (auto it = others.begin(); it != end; ++it) {
        if (it->inst != a && it->box.right >= box.left && it->box.Overlaps(box)) hits.push_back(it->inst);
      }
      if (hits.size() > 1) {
        std::sort(hits.begin(), hits.end(), [](const Instance* p, const Instance* q) { return p->id_ < q->id_; });
      }
      for (Instance* b : hits) {
        if (!a->active()) break;
        if (b->active()) c.fn(*a, *b);
      }
    }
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
  if (room_ >= 0 && room_background_[static_cast<size_t>(room_)] != kNoSprite) {
    SpriteCmd back;
    back.sprite = room_background_[static_cast<size_t>(room_)];
    canvas.Sprite(back);
  }
  for (Instance* inst : order) {
    if (inst->active()) inst->OnDraw(canvas);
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
