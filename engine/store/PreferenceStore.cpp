#include "engine/store/PreferenceStore.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/store/StoreCheckpointer.h"
#include "engine/store/StoreDatabase.h"
#include "engine/store/StoreFileOps.h"
#include "engine/store/StoreJournal.h"
#include "engine/store/StoreMac.h"
#include "engine/store/StoreMemory.h"
#include "engine/store/StoreValueCodec.h"

namespace sa {

namespace fs = std::filesystem;

struct PreferenceStore::Impl {
    explicit Impl(StoreLogSink sink) : log(std::move(sink)) {}

    // Opens the file and loads it; on any failure nothing stays open or in memory.
    StoreOpenResult Open(const fs::path& path, bool checkIntegrity, std::string& reason) {
        StoreOpenResult r = db.Open(path, checkIntegrity, log, reason);
        if (r != StoreOpenResult::Ok) return r;
        if (int rc = journal.Load(); rc != SQLITE_OK) {
            reason = db.Error();
            db.Close();
            mem.Clear();
            return StoreClassify(rc);
        }
        db.MarkGood();
        checkpointer.Start(path, db.Handle());
        return StoreOpenResult::Ok;
    }

    void Close() {
        if (!db.IsOpen()) return;
        journal.Finish();
        checkpointer.Stop();
        db.Close();
    }

    StoreLogSink log;
    StoreMemory mem;
    StoreMac mac;
    StoreDatabase db;
    StoreCheckpointer checkpointer;
    StoreJournal journal{db, mem, mac, log};
};

PreferenceStore::PreferenceStore(StoreOptions options)
    : options_(std::move(options)),
      impl_(std::make_unique<Impl>(options_.log)),
      plain_(impl_->mem),
      protected_(impl_->mem) {
    if (options_.dbPath.empty()) throw std::invalid_argument("PreferenceStore: dbPath is empty");
    if (options_.keyFilePath.empty()) throw std::invalid_argument("PreferenceStore: keyFilePath is empty");
    if (sodium_init() < 0) throw std::runtime_error("PreferenceStore: libsodium failed to start");
    Impl& im = *impl_;
    const std::string db = options_.dbPath.string();

    std::error_code ec;
    if (options_.dbPath.has_parent_path()) fs::create_directories(options_.dbPath.parent_path(), ec);
    im.mac.LoadOrCreateKey(options_.keyFilePath, im.log);

    std::string reason;
    StoreOpenResult r = im.Open(options_.dbPath, options_.checkIntegrity, reason);
    if (r == StoreOpenResult::Corrupt) {
        std::string err;
        fs::path aside = StoreMoveAside(options_.dbPath, err);
        if (aside.empty()) {
            StoreLog(im.log, StoreLogKind::Error,
                     "The preference store " + db + " is unreadable (" + reason +
                         ") and could not be moved aside (" + err + "); playing without saving");
            return;
        }
        wasReset_ = true;
        resetMessage_ =
            "Your saved game could not be read, so a new game has started. The old save was kept as " +
            aside.filename().string() + ".";
        StoreLog(im.log, StoreLogKind::Error,
                 "The preference store " + db + " was unreadable (" + reason + "); moved it aside as " +
                     aside.string() + " and started a fresh store");
        r = im.Open(options_.dbPath, options_.checkIntegrity, reason);
    }
    if (r != StoreOpenResult::Ok)
        StoreLog(im.log, StoreLogKind::Error,
                 "Cannot open the preference store " + db + " (" + reason + "); playing without saving");
}

PreferenceStore::~PreferenceStore() {
    Close();
}

bool PreferenceStore::Commit() {
    return impl_->journal.Commit();
}

void PreferenceStore::Close() {
    impl_->Close();
}

bool PreferenceStore::IsPersistent() const {
    return impl_->db.IsOpen();
}

std::vector<StoreEntry> PreferenceStore::ListEntries() const {
    const StoreMemory& mem = impl_->mem;
    std::vector<StoreEntry> out;
    out.reserve(mem.maps[0].size() + mem.maps[1].size());
    for (int vi = 0; vi < 2; ++vi)
        for (const auto& [key, slot] : mem.maps[vi])
            out.push_back({key, static_cast<StoreVariant>(vi), slot.type, StoreValueText(slot)});
    std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) {
        return a.key != b.key ? a.key < b.key : a.variant < b.variant;
    });
    return out;
}

std::string PreferenceStore::DumpText() const {
    std::string out;
    for (const StoreEntry& e : ListEntries()) {
        std::string v = ToString(e.variant), t = ToString(e.type);
        v.resize(std::max<std::size_t>(v.size(), 9), ' ');
        t.resize(std::max<std::size_t>(t.size(), 7), ' ');
        out += v + " " + t + " " + e.key + " = " + e.text + "\n";
    }
    return out;
}

void PreferenceStore::DeleteAll() {
    impl_->mem.EraseAll();
}

std::size_t PreferenceStore::PendingChanges() const {
    const StoreMemory& mem = impl_->mem;
    return mem.dirty[0].size() + mem.dirty[1].size() + (mem.deleteAll ? 1 : 0);
}

}  // namespace sa
