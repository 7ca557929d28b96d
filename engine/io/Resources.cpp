/*
 * Finds resource files on disk and runs the cache and the delayed completions behind the templates
 * of Resources. Those templates resolve a path, pick a file through FindFile or ListFiles, then
 * look in the slot from CacheSlot before decoding. Asynchronous loads enter through Enqueue as
 * closures and run from Pump. Cache and queue both belong to the bound run's ResourceCache, so a
 * run must be bound before loading.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace engine {
namespace {

// The comparison is exact: entries carry their dot, and ".PNG" does not match ".png".
bool HasExtension(const std::filesystem::path& p, const std::string_view* exts, size_t count) {
    const std::string ext = p.extension().string();
    return std::find(exts, exts + count, ext) != exts + count;
}

}  // namespace

std::string AssetFile::Name() const {
    const auto slash = resourcePath.find_last_of('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

std::optional<std::string> AssetFile::ReadBytes() const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Resource file cannot be opened: " + file.string());
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Resource file cannot be read: " + file.string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::filesystem::path> Resources::FindFile(const std::filesystem::path& base,
                                                         const std::string_view* exts, size_t count) {
    std::error_code ec;
    for (size_t i = 0; i < count; ++i) {
        std::filesystem::path candidate = base;
        // Appends to the last segment instead of replacing an extension, so a resource named "a.b"
        // is looked for as "a.b.png", not "a.png".
        candidate += std::string(exts[i]);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::filesystem::path>> Resources::ListFiles(std::string_view folder,
                                                                                const std::string_view* exts,
                                                                                size_t count) {
    std::vector<std::pair<std::string, std::filesystem::path>> out;
    std::filesystem::path dir;
    std::string prefix;
    if (folder.empty()) {
        dir = Paths::Shared().ResourceRoot();
    } else {
        // Trailing slashes go first so that the prefix ends in exactly one: "Textures//" gives
        // "Textures/".
        std::string_view f = folder;
        while (!f.empty() && f.back() == '/') f.remove_suffix(1);
        const auto resolved = Paths::Shared().ResolveResource(f);
        if (!resolved) return out;
        dir = *resolved;
        prefix = std::string(f) + "/";
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    // Several files may share a resource path (a.txt, a.json): the kind's first
    // extension wins, as it does for Load.
    std::map<std::string, std::pair<size_t, std::filesystem::path>> found;
    // The error_code overloads keep an unreadable directory from throwing; a failed step ends the
    // walk and the files found so far are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || !HasExtension(it->path(), exts, count)) continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), dir, ec);
        if (ec) continue;
        rel.replace_extension();
        const std::string ext = it->path().extension().string();
        const size_t rank = static_cast<size_t>(std::find(exts, exts + count, ext) - exts);
        const std::string key = prefix + rel.generic_string();
        auto [pos, added] = found.try_emplace(key, rank, it->path());
        // With extensions {".json", ".txt"}, meeting a.txt first stores rank 1, then a.json with
        // rank 0 replaces it. In the other order a.txt is ignored, so the result does not depend
        // on directory order.
        if (!added && rank < pos->second.first) pos->second = {rank, it->path()};
    }
    for (auto& [path, entry] : found) out.emplace_back(path, std::move(entry.second));
    return out;
}

std::shared_ptr<const void>* Resources::CacheSlot(std::type_index type, const std::filesystem::path& file) {
    // Looking up a missing key inserts an empty slot, which callers must test for null. The
    // address stays valid while other entries are added, until this entry is erased.
    return &Bound<ResourceCache>().cache_[{type, file.string()}];
}

void Resources::Enqueue(std::function<void()> complete) {
    ResourceCache& c = Bound<ResourceCache>();
    // The wait is copied here, so a later SetAsyncFrames affects only new requests.
    c.pending_.push_back({c.asyncFrames_, std::move(complete)});
}

void ResourceCache::Pump() {
    auto& pending = pending_;
    // Only the requests present now take part; the ones their callbacks make wait.
    const size_t count = pending.size();
    // Due callbacks are moved out before any runs, because a callback may enqueue another load and
    // so reallocate the queue.
    std::vector<std::function<void()>> due;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // Survivors are packed to the front in order. Waits of 1, 2, 1 make the first and third
        // due, move the second to index 0 and leave kept at 1, so the erase below removes indexes
        // 1 and 2.
        if (--pending[i].pumpsLeft <= 0) due.push_back(std::move(pending[i].complete));
        else pending[kept++] = std::move(pending[i]);
    }
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(kept), pending.begin() + static_cast<std::ptrdiff_t>(count));
    for (auto& complete : due) {
        try {
            complete();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a resource load callback: ") + e.what());
        } catch (...) {
            Log::Error("Exception in a resource load callback");
        }
    }
}

void Resources::SetAsyncFrames(int frames) { Bound<ResourceCache>().SetAsyncFrames(frames); }
size_t Resources::PendingAsync() { return Bound<ResourceCache>().PendingAsync(); }
void Resources::UnloadUnused() { Bound<ResourceCache>().UnloadUnused(); }
void Resources::ClearCache() { Bound<ResourceCache>().ClearCache(); }

void ResourceCache::UnloadUnused() {
    auto& cache = cache_;
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the cache is the only holder. Empty slots left by failed decodes go
        // too. An asset held by another cached asset may survive until a later call.
        if (!it->second || it->second.use_count() == 1) it = cache.erase(it);
        else ++it;
    }
}

}  // namespace engine
