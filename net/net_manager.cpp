#include "net/net_manager.hpp"

#include "engine/core/log.hpp"
#include "net/messages/server_catalogue.hpp"
#include "net/netwowk_data.hpp"
#include "net/sc_message.hpp"
#include "net/wire/dictionary.hpp"
#include "platform/socketio/socket_client.hpp"

#include <exception>
#include <utility>

namespace OSNet {
namespace {

constexpr std::string_view kSentColour = "<color=#0092cc>";
constexpr std::string_view kReceivedColour = "<color=#cc3333>";
constexpr std::string_view kColourEnd = "</color>";

std::string Wrapped(std::string_view colour, std::string_view text) {
  std::string out;
  out.reserve(colour.size() + text.size() + kColourEnd.size());
  out.append(colour).append(text).append(kColourEnd);
  return out;
}

// The JSON form for a log line; never throws on odd text.
std::string ShownJson(const Dictionary& value) {
  return value.dump(-1, ' ', false, Dictionary::error_handler_t::replace);
}

}  // namespace

NetManager::NetManager() = default;
NetManager::~NetManager() = default;

NetManager& NetManager::Instance() {
  std::shared_ptr<NetManager>& instance = *_instance;
  if (!instance) instance = std::make_shared<NetManager>();
  return *instance;
}

bool NetManager::HasInstance() { return *_instance != nullptr; }

void NetManager::Destroy() {
  std::shared_ptr<NetManager>& instance = *_instance;
  if (!instance) return;
  if (instance->dispatching_ > 0) {
    // Called from a handler: the instance is still running the dispatch, so
    // it is closed and dropped when the dispatch returns.
    *_retired = std::move(instance);
    return;
  }
  instance->CloseAll();
  instance.reset();
}

void NetManager::EndDispatch() {
  if (--dispatching_ > 0 || _retired->get() != this) return;
  std::shared_ptr<NetManager> self = std::move(*_retired);
  self->CloseAll();
  // `self` (this object) ends here; nothing of it is touched afterwards.
}

void NetManager::Start(std::string_view uri) {
  plat::sio::Options options;
  options.auto_connect = false;
  options.query = std::make_shared<plat::sio::QueryParams>();
  options.make_transport = MakeTransport;
  if (eng::World* world = eng::World::Current()) {
    const auto& settings = world->app().settings;
    options.ca_file = settings.GetString(NetSettings::kCaFile);
    const long long maxBytes = settings.GetInt(NetSettings::kMaxMessageBytes, 0);
    if (maxBytes > 0) options.max_message_bytes = static_cast<std::size_t>(maxBytes);
  }
  // An earlier connection of this instance is not closed: its owner may still
  // use it, and its replies keep reaching their handlers.
  if (manager_) earlier_.push_back(std::move(manager_));
  manager_ = std::make_unique<plat::sio::Manager>(std::string(uri), std::move(options));
  // The socket has logged what it refused: the handler alone hears of it.
  manager_->SetExceptionHook([this](const std::string& what) { NotifyException(what); });
  if (OnStartListening) OnStartListening(*manager_);
  if (messages_.empty()) {
    LoadEvents();
  } else {
    // The catalogue is already registered: its handlers go on the new socket too.
    for (const auto& message : messages_) Listen(*message);
  }
  manager_->Open();
}

bool NetManager::IsOnline() const {
  if (!manager_) {
    eng::Log::Error("IsOnline null rồi ");
    return false;
  }
  return manager_->IsOpen();
}

void NetManager::LoadEvents() { LoadEvents(ServerMessageClasses()); }

void NetManager::LoadEvents(const std::vector<ServerMessageClass>& classes) {
  for (const ServerMessageClass& type : classes) Register(type.create());
}

void NetManager::Register(std::unique_ptr<SCMessage> message) {
  if (!message) return;
  std::string event = message->GetEvent();
  if (byEvent_.contains(event)) {
    eng::Log::Error("NetManager: " + std::string(message->ClassName()) + " repeats the event \"" + event + "\" of " +
                    std::string(byEvent_[event]->ClassName()) + "; not registered");
    return;
  }
  SCMessage& registered = *message;
  messages_.push_back(std::move(message));
  byEvent_.emplace(std::move(event), &registered);
  if (manager_) Listen(registered);
}

void NetManager::Listen(SCMessage& message) {
  manager_->On(message.GetEvent(),
               [this, event = message.GetEvent()](const plat::sio::Json& payload) { HandleEvent(event, payload); });
}

int NetManager::DispatchEvents() {
  if (!manager_) return 0;
  // A handler may destroy this instance: keep it alive to the end of the pass.
  ++dispatching_;
  int handled = 0;
  for (std::size_t i = 0; i < earlier_.size() && _retired->get() != this; ++i) handled += earlier_[i]->Dispatch();
  if (_retired->get() != this) handled += manager_->Dispatch();
  EndDispatch();
  return handled;
}

void NetManager::CloseAll() {
  for (const auto& earlier : earlier_) earlier->Close();
  if (manager_) manager_->Close();
}

SCMessage* NetManager::Registered(std::string_view event) const {
  auto found = byEvent_.find(std::string(event));
  return found == byEvent_.end() ? nullptr : found->second;
}

void NetManager::HandleEvent(std::string_view event, const Dictionary& payload) {
  SCMessage* message = Registered(event);
  if (!message) return;
  ++dispatching_;
  try {
    const std::string name(message->ClassName());
    // Only a log that writes it gets the shown text: a large reply costs more to show than to decode.
    if (eng::Log::Enabled())
      eng::Log::Info(Wrapped(kReceivedColour, name) + " " +
                     Wrapped(kReceivedColour, ShownJson(message->RedactedForLog(payload))));
    message->DecodeFrom(payload);
    message->OnData();
  } catch (const std::exception& error) {
    ReportException(std::string(message->ClassName()) + ": " + error.what());
  } catch (...) {
    ReportException(std::string(message->ClassName()) + ": unknown exception");
  }
  EndDispatch();
}

void NetManager::ReportException(std::string_view what) {
  eng::Log::Error("NetManager exception: " + std::string(what));
  NotifyException(what);
}

void NetManager::NotifyException(std::string_view what) {
  if (!OnException) return;
  try {
    OnException(what);
  } catch (const std::exception& error) {
    eng::Log::Error("NetManager: the exception handler failed: " + std::string(error.what()));
  } catch (...) {
    eng::Log::Error("NetManager: the exception handler failed");
  }
}

void NetManager::LogSent(std::string_view className, const Dictionary& shown) {
  eng::Log::Info(Wrapped(kSentColour, className) + " " + Wrapped(kSentColour, ShownJson(shown)));
}

void NetManager::Emit(std::string_view eventConst, const Dictionary& payload) {
  std::string failure;
  try {
    if (!manager_) {
      failure = "no connection: NetManager.Start was not called";
    } else if (!manager_->Emit(eventConst, payload)) {
      failure = "the socket refused the event \"" + std::string(eventConst) + "\"";
    }
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown exception";
  }
  if (!failure.empty()) eng::Log::Error(Wrapped(kSentColour, "Send --- Exception: " + failure));
}

}  // namespace OSNet
