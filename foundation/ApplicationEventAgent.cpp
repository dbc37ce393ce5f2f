#include "foundation/ApplicationEventAgent.h"

#include "engine/content/PrefsStore.h"

namespace TOLM {

SafeEvent<bool> ApplicationEventAgent::applicationPause;
SafeEvent<bool> ApplicationEventAgent::applicationFocus;
SafeEvent<> ApplicationEventAgent::applicationQuit;

namespace {

template <class Event, class Handler>
void Subscribe(Event& event, Handler handler, bool subscribe) {
  if (subscribe) {
    ApplicationEventAgent::CheckAgent();
    event += std::move(handler);
  } else {
    event -= handler;
  }
}

}  // namespace

void ApplicationEventAgent::OnPause(SafeEvent<bool>::Handler handler, bool subscribe) {
  Subscribe(applicationPause, std::move(handler), subscribe);
}
void ApplicationEventAgent::OnFocus(SafeEvent<bool>::Handler handler, bool subscribe) {
  Subscribe(applicationFocus, std::move(handler), subscribe);
}
void ApplicationEventAgent::OnQuit(SafeEvent<>::Handler handler, bool subscribe) {
  Subscribe(applicationQuit, std::move(handler), subscribe);
}

// A phone may kill a game in the background without a quit, so progress is saved on the way.
void ApplicationEventAgent::OnApplicationPause(bool paused) {
  if (agent != this) return;
  applicationPause.Invoke(paused);
  if (paused) Engine::PrefsStore::Save();
}
void ApplicationEventAgent::OnApplicationFocus(bool focused) {
  if (agent == this) applicationFocus.Invoke(focused);
}
void ApplicationEventAgent::OnApplicationQuit() {
  if (agent != this) return;
  applicationQuit.Invoke();
  Engine::PrefsStore::Save();
}

// The events are global for the run; a new run starts without the old subscribers.
void ApplicationEventAgent::OnAgentDestroy() {
  applicationPause.Clear();
  applicationFocus.Clear();
  applicationQuit.Clear();
}

}  // namespace TOLM
