// The bundle download chain: the asset list, one routine per entry in list
// order through the versioned cache, and what each role takes from its bundle.
#include "app/download_asset.hpp"
#include "common/prefs_keys.hpp"
#include "data/json_reader.hpp"
#include "engine/core/log.hpp"
#include "match/sync/room_custom_types.hpp"

bool DownLoadAsset::DecodeDataAsset(std::string_view json) {
  jr::Fault fault = jr::Fault::None;
  const jr::Tree parsed = jr::Parse(json, &fault);
  if (fault == jr::Fault::TooDeep) {
    // Not a list of addresses at all: the reply itself is unusable.
    eng::Log::Error("DownLoadAsset: the asset list " + jr::DescribeFault(fault) + "; refused");
    return false;
  }
  if (!parsed || !jr::IsArray(*parsed) || jr::Count(*parsed) == 0) {
    eng::Log::Warning("DownLoadAsset: the asset list is not a non-empty array");
    return false;
  }
  std::vector<DataAsset> decoded;
  for (const jr::Json& element : jr::Elements(*parsed)) {
    DataAsset asset;
    asset.set_name(rec::TextString(jr::Str(element, "name")));
    asset.set_url(rec::TextString(jr::Str(element, "url")));
    asset.set_version(jr::Int(element, "version"));
    decoded.push_back(std::move(asset));
  }
  listAsset = std::move(decoded);
  return true;
}

void DownLoadAsset::LoadAsset(std::string_view assetList) {
  // A list that decodes to nothing changes nothing: the previous list, the
  // templates taken from it and a running chain all stay.
  if (!DecodeDataAsset(assetList)) {
    eng::Log::Warning("DownLoadAsset: no bundle to download");
    return;
  }
  DataPlayerPhoton::PrefapCache = {};
  number = 0;
  StopCoroutineCache();
  StartChain(0);
}

// Never stops a routine: the chain calls it from inside its own routine.
void DownLoadAsset::StartChain(std::size_t index) {
  const DataAsset& entry = listAsset[index];
  downloadRoutine_ = StartCoroutine(LoadBundle(static_cast<int>(index), entry.name(), entry.url(), entry.version()));
}

void DownLoadAsset::ShowSize(std::uint64_t bytes) {
  if (eng::ui::Text* text = txtsize.get()) text->SetText(std::to_string(bytes / 1024) + " KB");
}

eng::Routine DownLoadAsset::LoadBundle(int index, std::string model, std::string url, int version) {
  if (bundle) {
    bundle->Unload(true);
    bundle.reset();
  }
  if (indextips < static_cast<int>(listKeyTips.size())) ShowTip(listKeyTips[static_cast<std::size_t>(indextips++)]);

  auto& cache = world().service<eng::BundleCache>();
  co_await eng::WaitUntil([&cache] { return cache.ready(); });
  if (index == 0) {
    // The list names what the cache keeps: bundles of earlier lists go.
    std::vector<std::string> names;
    // (An entry without a name is kept under its address, as Download keeps it.)
    for (const DataAsset& asset : listAsset) names.push_back(asset.name().empty() ? asset.url() : asset.name());
    cache.Retain(names);
  }
  std::shared_ptr<eng::BundleRequest> request = cache.Download(url, version, model);
  while (request && !request->isDone()) {
    ShowSize(request->downloadedBytes());
    co_await eng::NextFrame();
  }
  if (!request || !request->error().empty()) {
    eng::Log::Info("bundle failed: " + model + ": " + (request ? request->error() : std::string("not started")));
    co_await eng::NextFrame();
  } else {
    ShowSize(request->downloadedBytes());
  }
  bundle = request ? request->bundle() : nullptr;
  if (bundle) {
    eng::Log::Info("bundle " + std::string(request->fromCache() ? "from cache: " : "downloaded: ") + model + " v" +
                   std::to_string(version) + " (" + std::to_string(request->downloadedBytes()) + " bytes)");
    co_await TakeAssets(model);
    if (bundle) bundle->Unload(true);
    bundle.reset();
  }

  ++number;
  if (number >= 0 && static_cast<std::size_t>(number) < listAsset.size()) {
    StartChain(static_cast<std::size_t>(number));
    co_return;
  }
  downloadRoutine_ = {};
  ShowTip("keyTipReady");
  world().LoadScene(PrefsKeys::SceneMenuName);
}

eng::Routine DownLoadAsset::TakeAssets(std::string model) {
  if (model == kModelBox) {
    co_await LoadTemplates(listBoxUI, listBoxOpen);
  } else if (model == kModelCar) {
    co_await LoadTemplates(listCarUI, listnameCar);
  } else if (model == kModelCarGameplay) {
    AddMatchTemplates(listnameCarPlay);
  } else if (model == kModelBotGameplay) {
    AddMatchTemplates(listnameBotPlay);
  } else if (model == kModelPopup) {
    bundleRequest = bundle->LoadAssetAsync(kPopupIap);
    co_await eng::WaitFor(bundleRequest);
    popupCondition = bundleRequest->asset;
  }
}

// Menu models and chest animations: one asynchronous load per frame step;
// a name the bundle lacks leaves its slot empty.
eng::Routine DownLoadAsset::LoadTemplates(std::vector<eng::Template>& into, std::span<const std::string_view> names) {
  into.assign(names.size(), eng::Template{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!bundle) co_return;
    bundleRequest = bundle->LoadAssetAsync(names[i]);
    co_await eng::WaitFor(bundleRequest);
    co_await eng::NextFrame();
    if (bundleRequest->asset.valid()) into[i] = bundleRequest->asset;
  }
}

// Match cars and bots: loaded at once, added under their own name unless the
// cache already holds one.
void DownLoadAsset::AddMatchTemplates(std::span<const std::string_view> names) {
  for (std::string_view name : names) {
    const eng::Template found = bundle->LoadAsset(name);
    if (!found.valid()) continue;
    DataPlayerPhoton::PrefapCache->try_emplace(found.name, found);
  }
}
