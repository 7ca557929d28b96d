#pragma once
// Typed loading of the game's built-in resources by a path relative to the
// resource root, without extension: Resources::Load<Sprite>("Textures/方形表情/生气").
//
// Each asset kind says how it is found and read through AssetLoader<T>: the file
// extensions it may have (tried in that order) and a decoder. By default the
// trait takes them from the type itself:
//     static constexpr std::array<std::string_view, N> kAssetExtensions{".png"};
//     static std::shared_ptr<const T> DecodeAsset(const AssetFile& file);
// Areas above this one specialise AssetLoader<T> for their own kinds (object
// templates, audio clips), also with their own handle type (Ptr) and caching.
//
// Rules:
// - A path with no file of the asked kind gives none, without a log; a path that
//   leaves the root ("..", absolute) is refused with an error log (Paths) and
//   gives none; a file that exists but cannot be decoded logs an error.
// - Decoded assets are cached by kind and file in the bound run's ResourceCache
//   (each engine::Runtime owns one), so loading twice gives the same asset;
//   UnloadUnused() drops the ones nobody holds any more.
// - LoadAsync never completes inside the call: the request completes in the
//   frame loop's resource pump (ResourceCache::Pump, once per frame) after a number of pumps
//   (SetAsyncFrames, default 1); its callback then runs on the main thread,
//   unless its owner died meanwhile.
// Main thread only. Paths are UTF-8 and matched letter for letter.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/io/Paths.h"

namespace engine {

// The file a resource path was found in, handed to the decoder.
struct AssetFile {
    std::string resourcePath;    // "Config/ConfigData"
    std::filesystem::path file;  // <root>/Config/ConfigData.bytes
    std::string extension;       // ".bytes"

    // The last segment of the resource path ("ConfigData").
    std::string Name() const;
    // The file's bytes; none (with an error log) when it cannot be read.
    std::optional<std::string> ReadBytes() const;
};

namespace detail {
template <class T>
concept SelfDescribedAsset = requires(const AssetFile& f) {
    T::kAssetExtensions;
    { T::DecodeAsset(f) } -> std::convertible_to<std::shared_ptr<const T>>;
};
}  // namespace detail

template <class T>
struct AssetLoader {
    static_assert(detail::SelfDescribedAsset<T>, "give T kAssetExtensions and DecodeAsset, or specialise AssetLoader<T>");
    using Ptr = std::shared_ptr<const T>;
    static constexpr bool kCached = true;
    static constexpr auto Extensions() { return T::kAssetExtensions; }
    static Ptr Decode(const AssetFile& file) { return T::DecodeAsset(file); }
};

// An asynchronous load; shared between the caller and the pump.
template <class T>
class ResourceRequest {
public:
    using Ptr = typename AssetLoader<T>::Ptr;
    bool IsDone() const { return state_->done; }
    float Progress() const { return state_->done ? 1.0f : 0.0f; }
    // The asset once done (none when missing or not of the kind).
    const Ptr& Asset() const { return state_->asset; }

private:
    friend class Resources;
    struct State {
        bool done = false;
        Ptr asset{};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// One run's decoded assets and pending asynchronous loads.
class ResourceCache {
public:
    // Completes the asynchronous loads that are due; the frame loop calls it once
    // per frame. Loads requested meanwhile wait for a later pump.
    void Pump();
    // Pumps a request waits before it completes (at least 1).
    void SetAsyncFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }
    size_t PendingAsync() const { return pending_.size(); }
    // Drops cached assets that nothing else holds; ClearCache drops all of them.
    void UnloadUnused();
    void ClearCache() { cache_.clear(); }

private:
    friend class Resources;
    struct Pending {
        int pumpsLeft;
        std::function<void()> complete;
    };
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
    std::vector<Pending> pending_;
    int asyncFrames_ = 1;
};

// Loading through the bound run's paths and cache.
class Resources {
public:
    template <class T>
    static typename AssetLoader<T>::Ptr Load(std::string_view path) {
        using L = AssetLoader<T>;
        const auto base = Paths::Shared().ResolveResource(path);
        if (!base) return {};
        const auto exts = L::Extensions();
        const auto file = FindFile(*base, exts.data(), exts.size());
        if (!file) return {};
        return LoadFile<T>(std::string(path), *file);
    }

    // Every asset of the kind under the folder and its subfolders, ordered by
    // path. "" is the whole resource root.
    template <class T>
    static std::vector<typename AssetLoader<T>::Ptr> LoadAll(std::string_view folder) {
        using L = AssetLoader<T>;
        std::vector<typename AssetLoader<T>::Ptr> out;
        const auto exts = L::Extensions();
        for (const auto& [path, file] : ListFiles(folder, exts.data(), exts.size()))
            if (auto asset = LoadFile<T>(path, file)) out.push_back(std::move(asset));
        return out;
    }

    template <class T>
    static ResourceRequest<T> LoadAsync(std::string path,
                                        std::function<void(const typename AssetLoader<T>::Ptr&)> done = {},
                                        std::weak_ptr<const void> owner = {}) {
        ResourceRequest<T> request;
        // An owner was given when its handle has a control block, live or not.
        const std::weak_ptr<const void> none;
        const bool hasOwner = owner.owner_before(none) || none.owner_before(owner);
        Enqueue([state = request.state_, path = std::move(path), done = std::move(done), owner = std::move(owner),
                 hasOwner] {
            state->asset = Load<T>(path);
            state->done = true;
            if (done && !(hasOwner && owner.expired())) done(state->asset);
        });
        return request;
    }

    // Shorthands on the bound run's cache.
    static void SetAsyncFrames(int frames);
    static size_t PendingAsync();
    static void UnloadUnused();
    static void ClearCache();

private:
    static std::optional<std::filesystem::path> FindFile(const std::filesystem::path& base,
                                                         const std::string_view* exts, size_t count);
    static std::vector<std::pair<std::string, std::filesystem::path>> ListFiles(std::string_view folder,
                                                                                const std::string_view* exts,
                                                                                size_t count);
    static std::shared_ptr<const void>* CacheSlot(std::type_index type, const std::filesystem::path& file);
    static void Enqueue(std::function<void()> complete);

    template <class T>
    static typename AssetLoader<T>::Ptr LoadFile(std::string path, const std::filesystem::path& file) {
        using L = AssetLoader<T>;
        using Ptr = typename L::Ptr;
        if constexpr (L::kCached) {
            static_assert(std::is_same_v<Ptr, std::shared_ptr<const T>>, "only shared assets are cached here");
            if (const auto* held = CacheSlot(typeid(T), file); held && *held)
                return std::static_pointer_cast<const T>(*held);
        }
        AssetFile asset{std::move(path), file, file.extension().string()};
        Ptr decoded = L::Decode(asset);
        if constexpr (L::kCached) {
            if (decoded) *CacheSlot(typeid(T), file) = decoded;
        }
        return decoded;
    }
};

}  // namespace engine
