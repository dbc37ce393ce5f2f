#include "engine/backend/web/FetchTransport.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <string>

#include "engine/net/HttpRequest.h"

namespace Engine {

FetchTransport::FetchTransport(HttpLimits limits) : limits_(limits) {}

FetchTransport::~FetchTransport() {
  for (Transfer& transfer : transfers_) {
    Close(transfer);
    transfer.request->Fail("The transport was closed");
  }
}

void FetchTransport::Start(std::shared_ptr<HttpRequest> request) {
  const std::string scheme = HttpLimits::SchemeOf(request->Url());
  if (scheme != "http" && scheme != "https") {
    request->Fail("Unsupported protocol: " + scheme);
    return;
  }
  Transfer& transfer = transfers_.emplace_back();
  transfer.owner = this;
  transfer.request = std::move(request);
  const double timeout = limits_.TimeoutFor(transfer.request->TimeoutSeconds());
  transfer.deadline_ms = timeout > 0 ? emscripten_get_now() + timeout * 1000 : 0;

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  const HttpRequest& sent = *transfer.request;
  std::strcpy(attr.requestMethod, sent.IsPost() ? "POST" : "GET");
  // The fetch copies the headers and the body as it starts.
  const char* headers[] = {"Content-Type", sent.ContentType().c_str(), nullptr};
  if (sent.IsPost()) {
    attr.requestData = sent.Body().data();
    attr.requestDataSize = sent.Body().size();
    if (!sent.ContentType().empty()) attr.requestHeaders = headers;
  }
  // Without REPLACE the browser's request waits for a look-up in emscripten's IndexedDB cache, and
  // an answer could come from there instead of the server.
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  attr.onsuccess = &OnSuccess;
  attr.onerror = &OnError;
  attr.onprogress = &OnProgress;
  attr.userData = &transfer;
  transfer.fetch = emscripten_fetch(&attr, transfer.request->Url().c_str());
  if (!transfer.fetch) transfer.request->Fail("The browser refused the request");
}

void FetchTransport::Update() {
  const double now = emscripten_get_now();
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    Transfer& transfer = *it;
    if (!transfer.request->IsDone() && transfer.deadline_ms > 0 && now > transfer.deadline_ms)
      transfer.request->Fail(std::string(HttpLimits::kTimeout));
    if (transfer.request->IsDone() || transfer.request->IsDisposed()) {
      Close(transfer);
      it = transfers_.erase(it);
    } else {
      ++it;
    }
  }
}

void FetchTransport::Close(Transfer& transfer) {
  if (!transfer.fetch) return;
  // This emscripten's close frees the fetch but leaves the browser's request running, whose
  // handlers would later write into the freed memory: they are cut off and the request aborted.
  // The close itself reports a running fetch as failed; that must not find this transfer.
  transfer.fetch->userData = nullptr;
  EM_ASM(
      {
        var request = Fetch.xhrs[$0 - 1];
        if (!request) return;
        request.onload = request.onerror = request.ontimeout = request.onprogress = null;
        request.onreadystatechange = null;
        request.abort();
      },
      transfer.fetch->id);
  emscripten_fetch_close(transfer.fetch);
  transfer.fetch = nullptr;
}

void FetchTransport::OnSuccess(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  if (!transfer) return;
  const auto bytes = static_cast<std::uint64_t>(fetch->numBytes);
  if (bytes > transfer->owner->limits_.max_response_bytes)
    transfer->request->Fail(HttpLimits::TooLarge(transfer->owner->limits_.max_response_bytes));
  else
    transfer->request->Complete(fetch->status,
                                std::string(fetch->data, static_cast<std::size_t>(bytes)));
}

void FetchTransport::OnError(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  if (!transfer) return;
  // A status means the server answered; none means no connection (or the browser blocked it).
  if (fetch->status >= 400)
    transfer->request->Complete(
        fetch->status, std::string(fetch->data ? fetch->data : "",
                                   fetch->data ? static_cast<std::size_t>(fetch->numBytes) : 0));
  else
    transfer->request->Fail(std::string("Cannot connect to destination host ") + fetch->statusText);
}

void FetchTransport::OnProgress(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  if (!transfer) return;
  const auto downloaded = static_cast<std::uint64_t>(fetch->dataOffset + fetch->numBytes);
  transfer->request->ReportProgress(downloaded, static_cast<std::uint64_t>(fetch->totalBytes));
  if (downloaded > transfer->owner->limits_.max_response_bytes)
    transfer->request->Fail(HttpLimits::TooLarge(transfer->owner->limits_.max_response_bytes));
}

}  // namespace Engine
