// The INI file store: each file parsed once and kept in memory, each frame's changed files handed to the writer.
#include "runtime/file_store.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/check.h"
#include "runtime/ini_text.h"
#include "runtime/save_folder.h"
#include "runtime/save_journal.h"
#include "runtime/save_writer.h"
#include "runtime/view.h"

namespace rt {
namespace {

constexpr int kFramesPerDurablePass = kFramesPerSecond;  // about a second

// The keys a file saved whole holds every time.
struct Whole {
  std::string section;
  std::vector<std::string> keys;
};

}  // namespace

struct IniDoc {
  FileStore::Impl* store = nullptr;
  std::string name;
  IniTable table;
  SaveWriter::Slot* slot = nullptr;  // null while the file lives in memory only
  std::string handed;     // the bytes last handed to the writer, at first those of the loaded file
  std::string formatted;  // the next version, kept to reuse its buffer
  bool rewrite = false;   // not read cleanly from NAME: written again at the first close even if nothing changes
  bool hold = false;      // NAME is there but cannot be read now: left alone, not saved in this run
  bool in_frame = false;  // among the files of this frame
  bool sealed = false;    // saved whole: closed by a checksum line
};

struct FileStore::Impl {
  std::string dir;
  FailureLog log;
  std::optional<SaveFolder> folder;
  SaveBank* bank = nullptr;  // in place of the folder
  std::map<std::string, std::unique_ptr<IniDoc>, std::less<>> docs;
  std::map<std::string, Whole, std::less<>> wholes;
  std::map<std::string, std::string, std::less<>> from_journal;  // an unfinished journal's files, read in place
  std::vector<IniDoc*> frame;                                  // closed with new bytes since the last Tick
  SaveWriter::Batch batch;
  std::unique_ptr<SaveWriter> writer;  // declared after the docs and the log, so it stops before they go
  int frames = 0;

  std::unique_ptr<IniDoc> Load(std::string_view name);
  void LoadFromBank(IniDoc& doc, const Whole* whole);
  enum class Loaded { kClean, kDamaged, kNone, kNotNow };
  // One copy of a file as read from the disk.
  struct Copy {
    Loaded state = Loaded::kNone;
    IniTable table;
    std::vector<std::string_view> lacking;  // keys of a whole file that it lacks or holds unreadable
    bool seal_bad = false;                  // its checksum line does not fit: no value of it can be trusted
    std::string report;                     // what is wrong with a damaged copy, said once loading is done
  };
  Copy TryLoad(const std::string& name, const Whole* whole);
  static void Format(const IniDoc& doc, std::string& out);
  void Closed(IniDoc& doc);
  void EndFrame();
};

// The newest copy that reads wins: NAME, else NAME.bak, else nothing (every Read gets its fallback). A damaged
// NAME of a file saved whole takes from NAME.bak what it lacks.
std::unique_ptr<IniDoc> FileStore::Impl::Load(std::string_view name) {
  auto doc = std::make_unique<IniDoc>();
  doc->store = this;
  doc->name = name;
  RT_CHECK(IsSaveName(name), "a save file name is a plain file name ending in .ini, without folders");
  const auto whole_it = wholes.find(name);
  const Whole* whole = whole_it == wholes.end() ? nullptr : &whole_it->second;
  doc->sealed = whole != nullptr;
  if (bank) {
    LoadFromBank(*doc, whole);
    return doc;
  }
  if (!folder || folder->state() == SaveFolder::State::kBroken || !IsSaveName(name)) {
    return doc;
  }
  bool main_good = false, hold_backup = false;
  if (const auto it = from_journal.find(name); it != from_journal.end()) {
    ParseIni(it->second, doc->table);  // the writer puts these bytes in place before anything newer
    Format(*doc, doc->handed);
  } else {
    const std::string bak = doc->name + ".bak";
    Copy main = TryLoad(doc->name, whole);
    if (main.state == Loaded::kClean) {
      doc->table = std::move(main.table);
      Format(*doc, doc->handed);
      main_good = true;
    } else if (main.state == Loaded::kDamaged) {
      doc->table = std::move(main.table);
      // The backup stays the last whole copy: this run's saves, partly defaults, do not replace it.
      hold_backup = folder->Exists(bak);
      doc->rewrite = true;
      if (hold_backup && (main.seal_bad || !main.lacking.empty())) {
        // What the damaged copy lacks comes from the backup; after a failed checksum every value the backup has.
        Copy backup = TryLoad(bak, whole);
        std::size_t taken = 0;
        const auto take = [&](const IniSection& section, const IniEntry& entry) {
          if (!entry.is_number) return;
          doc->table.Entry(section.name, entry.key) = entry;
          ++taken;
        };
        if (backup.state == Loaded::kClean || backup.state == Loaded::kDamaged) {
          for (const IniSection& section : backup.table.sections()) {
            for (const IniEntry& entry : section.entries) {
              const bool lacked = main.seal_bad || (whole && section.name == whole->section &&
                                                    std::find(main.lacking.begin(), main.lacking.end(), entry.key) !=
                                                        main.lacking.end());
              if (lacked) take(section, entry);
            }
          }
        }
        doc->table.TakeChanged();
        main.report += taken ? "; " + std::to_string(taken) + " values come from its backup"
                             : "; its backup has none of what it lacks";
        if (!backup.report.empty()) log.Report("damaged:" + folder->path() + '/' + bak, backup.report);
      }
      log.Report("damaged:" + folder->path() + '/' + doc->name, main.report);
    } else {
      Copy backup = TryLoad(bak, whole);
      const bool restored = backup.state == Loaded::kClean || backup.state == Loaded::kDamaged;
      if (restored) doc->table = std::move(backup.table);
      if (!backup.report.empty()) log.Report("damaged:" + folder->path() + '/' + bak, backup.report);
      // A main file that cannot be read now stays as it is; saving over it needs a copy that did read.
      doc->rewrite = restored && main.state != Loaded::kNotNow;
      doc->hold = !restored && main.state == Loaded::kNotNow;
      hold_backup = backup.state == Loaded::kNotNow;
      if (main.state == Loaded::kNotNow) {
        const std::string path = folder->path() + '/' + doc->name;
        log.Report("not-now:" + path, "save file " + path + " cannot be read now; it stays as it is and " +
                                          (restored ? "its backup stands in for this run" : "is not saved in this run"));
      }
    }
  }
  if (writer) doc->slot = writer->AddFile(name, main_good, hold_backup, doc->sealed);
  return doc;
}

// A bank commits whole frames, so it holds no torn copy and keeps no backup: a damaged file (edited by hand)
// keeps what it reads, the rest takes its defaults, and it is written again at its first close.
void FileStore::Impl::LoadFromBank(IniDoc& doc, const Whole* whole) {
  std::string bytes;
  if (!bank->Read(doc.name, &bytes)) return;
  const IniRead parsed = ParseIni(bytes, doc.table);
  bool damaged = parsed.entries == 0 || parsed.damaged_lines > 0;
  if (whole) {
    damaged |= ReadSeal(bytes) == Seal::kBad;
    for (const std::string& key : whole->keys) {
      const IniEntry* entry = doc.table.Find(whole->section, key);
      damaged |= !entry || !entry->is_number;
    }
  }
  if (damaged) {
    doc.rewrite = true;
    log.Report("damaged:" + doc.name, "save file " + doc.name + " is damaged; what it lacks takes its default");
    return;
  }
  Format(doc, doc.handed);
}

FileStore::Impl::Copy FileStore::Impl::TryLoad(const std::string& name, const Whole* whole) {
  Copy copy;
  std::string bytes, why;
  const SaveFolder::Found found = folder->Read(name, kMaxIniBytes, bytes, why);
  const std::string path = folder->path() + '/' + name;
  if (found == SaveFolder::Found::kNothing) return copy;
  if (found == SaveFolder::Found::kNotNow) {
    copy.state = Loaded::kNotNow;
    return copy;
  }
  IniRead parsed;
  Seal seal = Seal::kNone;
  if (found == SaveFolder::Found::kBytes) {
    parsed = ParseIni(bytes, copy.table);
    why = parsed.why ? parsed.why : "";
    seal = ReadSeal(bytes);
  }
  const bool usable = parsed.entries > 0;
  if (usable && whole) {
    // A file of ours cut short may end in the middle of a number: without a fitting checksum that last value
    // cannot be told from a smaller one.
    for (const std::string& key : whole->keys) {
      const IniEntry* entry = copy.table.Find(whole->section, key);
      const bool cut = seal != Seal::kGood && parsed.cut_key == key && parsed.cut_section == whole->section;
      if (!entry || !entry->is_number || cut) copy.lacking.push_back(key);
    }
  }
  copy.seal_bad = seal == Seal::kBad;
  if (usable && parsed.damaged_lines == 0 && !copy.seal_bad && copy.lacking.empty()) {
    copy.state = Loaded::kClean;
    return copy;
  }
  // A damaged file keeps its good keys; a copy of it is kept aside, for it is about to be rewritten.
  std::string aside;
  if (folder->writable()) aside = usable ? folder->KeepCopyAside(name) : "";
  if (folder->writable() && aside.empty()) aside = folder->KeepAside(name);
  const std::string kept = aside.empty() ? "it could not be kept aside and will be replaced" : "kept as " + aside;
  if (!usable) {
    copy.table = IniTable();
    log.Report("unreadable:" + path, "save file " + path + " cannot be read (" + why + "); " + kept);
    return copy;
  }
  std::string what;
  const auto add = [&what](const std::string& part) { what += (what.empty() ? "" : ", ") + part; };
  if (parsed.damaged_lines) add(why + ": " + std::to_string(parsed.damaged_lines) + " lines skipped, the rest read");
  if (copy.seal_bad) add("its checksum line does not fit it: it was cut short or changed");
  if (!copy.lacking.empty()) {
    add("it lacks " + std::to_string(copy.lacking.size()) + " of its " + std::to_string(whole->keys.size()) +
        " values or cannot read them");
  }
  copy.state = Loaded::kDamaged;
  copy.report = "save file " + path + " is damaged (" + what + "); " + kept;
  return copy;
}

void FileStore::Impl::Format(const IniDoc& doc, std::string& out) {
  doc.table.Format(out);
  if (doc.sealed && !out.empty()) AppendSeal(out);
}

void FileStore::Impl::Closed(IniDoc& doc) {
  if (doc.table.fresh()) doc.table.EndFresh();
  const bool changed = doc.table.TakeChanged();
  if ((!doc.slot && !bank) || doc.hold || (!changed && !doc.rewrite)) return;
  Format(doc, doc.formatted);
  if (doc.formatted.size() > kMaxIniBytes) {
    // Never a file the reader would refuse: keys the game no longer writes go first.
    doc.table.DropUntouched();
    doc.table.TakeChanged();
    Format(doc, doc.formatted);
  }
  if (doc.formatted.empty()) return;
  if (doc.formatted.size() > kMaxIniBytes) {
    log.Report("too-large:" + doc.name, "save file " + doc.name + " would be larger than 1 MiB; it is not saved");
    return;
  }
  doc.rewrite = false;
  if (doc.formatted == doc.handed) return;
  doc.handed.swap(doc.formatted);
  if (!doc.in_frame) {
    doc.in_frame = true;
    frame.push_back(&doc);
  }
}

void FileStore::Impl::EndFrame() {
  if (frame.empty()) return;
  if (bank) {
    std::vector<SaveBank::File> files;
    for (IniDoc* doc : frame) {
      files.push_back({doc->name, doc->handed, doc->sealed});
      doc->in_frame = false;
    }
    frame.clear();
    bank->Commit(files);
    return;
  }
  batch.clear();
  for (IniDoc* doc : frame) {
    batch.emplace_back(doc->slot, &doc->handed);
    doc->in_frame = false;
  }
  frame.clear();
  writer->Hand(batch);
}

FileStore::FileStore(std::string dir, FolderOps* ops) : impl_(std::make_unique<Impl>()) {
  impl_->dir = std::move(dir);
  if (impl_->dir.empty()) return;
  SaveFolder& folder = impl_->folder.emplace(impl_->dir, ops);
  if (!folder.why().empty()) impl_->log.Report("folder", folder.why());
  if (!folder.writable()) return;
  folder.RemoveStrayTemporaries();
  UnfinishedJournal journal = TakeUnfinishedJournal(folder, impl_->log);
  for (const JournalFile& file : journal.files) impl_->from_journal.emplace(file.name, file.bytes);
  impl_->writer = std::make_unique<SaveWriter>(folder, impl_->log, std::move(journal));
}

FileStore::FileStore(SaveBank& bank) : impl_(std::make_unique<Impl>()) { impl_->bank = &bank; }

FileStore::~FileStore() {
  if (impl_->writer || impl_->bank) impl_->EndFrame();
}

void FileStore::ExpectWhole(std::string_view name, std::string_view section, std::span<const std::string_view> keys) {
  if (impl_->wholes.contains(name)) return;
  Whole& whole = impl_->wholes.emplace(std::string(name), Whole{std::string(section), {}}).first->second;
  for (const std::string_view key : keys) whole.keys.emplace_back(key);
  // Opened already: its load went unchecked, but its saves carry the checksum line from now on.
  if (const auto it = impl_->docs.find(name); it != impl_->docs.end()) it->second->sealed = true;
}

IniFile FileStore::Open(std::string_view name) {
  auto it = impl_->docs.find(name);
  if (it == impl_->docs.end()) it = impl_->docs.emplace(std::string(name), impl_->Load(name)).first;
  return IniFile(it->second.get());
}

IniFile FileStore::OpenFresh(std::string_view name) {
  IniFile file = Open(name);
  file.doc_->table.BeginFresh();
  return file;
}

const std::string& FileStore::dir() const { return impl_->dir; }

bool FileStore::locked_out() const {
  return impl_->folder && impl_->folder->state() == SaveFolder::State::kInUse;
}

void FileStore::Tick() {
  if (impl_->bank) impl_->EndFrame();
  if (!impl_->writer) return;
  impl_->EndFrame();
  if (++impl_->frames < kFramesPerDurablePass) return;
  impl_->frames = 0;
  impl_->writer->RequestDurable();
}

void FileStore::Sync() {
  if (impl_->bank) impl_->EndFrame();
  if (!impl_->writer) return;
  impl_->EndFrame();
  impl_->writer->Sync();
}

IniFile::IniFile(IniDoc* doc) : doc_(doc) {}

IniFile::IniFile(IniFile&& other) noexcept : doc_(std::exchange(other.doc_, nullptr)) {}

IniFile::~IniFile() { Close(); }

double IniFile::Read(std::string_view section, std::string_view key, double fallback) const {
  RT_CHECK(doc_, "IniFile::Read after Close: open the file again");
  RT_CHECK((!doc_ || !doc_->table.fresh()), "a file opened fresh is for writing: open it with Open to read it");
  if (!doc_) return fallback;
  const IniEntry* entry = doc_->table.Find(section, key);
  return entry && entry->is_number ? entry->value : fallback;
}

void IniFile::Write(std::string_view section, std::string_view key, double value) {
  RT_CHECK(doc_, "IniFile::Write after Close: open the file again");
  if (doc_) doc_->table.Set(section, key, value);
}

void IniFile::Close() {
  if (doc_) {
    IniDoc* doc = std::exchange(doc_, nullptr);
    doc->store->Closed(*doc);
  }
}

}  // namespace rt
