/*
 * Sends a parcel's request with libcurl and turns what comes back into a Reply or a Failure. The
 * constructor works out from the address whether the link is encrypted and whether it stays on
 * this machine, and Deliver uses both to refuse credentials over open HTTP. One curl handle, made
 * by the first delivery that needs it, is kept so that its connection can be reused. While a
 * transfer runs, callbacks fill the reply's body and stop it once the parcel is abandoned.
 */
#include "platform/network/HttpTransport.h"

#include <memory>
#include <stdexcept>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace kestrapine::platform {
namespace {

constexpr std::size_t MaxReplyBytes = 16 * 1024 * 1024;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

/// Empty when the address is malformed.
std::string PartOf(const std::string& address, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* found = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return "";
  if (curl_url_get(url.get(), part, &found, 0) != CURLUE_OK) return "";
  const std::string text = found;
  curl_free(found);
  return text;
}

bool IsLoopbackHost(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    // The shift by 24 bits leaves the first octet, so the whole 127 block counts as loopback, not
    // just one host.
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  // curl hands out an IPv6 host with its brackets on.
  return host == "localhost" || host == "[::1]";
}

/// Every POST either bears a token or has a password, key or code in its body.
bool HasCredentials(const server::Request& request) {
  return !request.token.empty() || request.method == server::Method::Post;
}

HeaderList HeadersOf(const server::Request& request) {
  const bool isFile = request.target.starts_with("/files/");
  curl_slist* list =
      curl_slist_append(nullptr, isFile ? "Content-Type: image/png" : "Content-Type: application/json");
  if (!request.token.empty())
    list = curl_slist_append(list, ("Authorization: Bearer " + request.token).c_str());
  if (!request.idempotencyKey.empty())
    list = curl_slist_append(list, ("Idempotency-Key: " + request.idempotencyKey).c_str());
  return {list, curl_slist_free_all};
}

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, std::string* body) {
  // curl takes a count other than the one it offered as an error and ends the transfer, so a reply
  // over the limit becomes a Failure and not a shortened body.
  if (body->size() + count > MaxReplyBytes) return 0;
  body->append(bytes, count);
  return count;
}

int AbortIfAbandoned(const Parcel* parcel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero result makes curl give up the transfer, which frees the worker thread for its next
  // delivery.
  return parcel->isAbandoned ? 1 : 0;
}

std::optional<Moment> DateOf(CURL* curl) {
  curl_header* header = nullptr;
  // The index 0 takes the first such header, and -1 looks in the last response on this handle.
  if (curl_easy_header(curl, "Date", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
  const std::time_t date = curl_getdate(header->value, nullptr);
  if (date < 0) return std::nullopt;
  return std::chrono::system_clock::from_time_t(date);
}

}  // namespace

HttpTransport::HttpTransport(std::string serverUrl) : baseUrl(std::move(serverUrl)) {
  while (baseUrl.ends_with('/')) baseUrl.pop_back();
  // A malformed address gives an empty scheme, so it ends in the exception below as well.
  const std::string scheme = PartOf(baseUrl, CURLUPART_SCHEME);
  isEncrypted = scheme == "https";
  if (!isEncrypted && scheme != "http")
    throw std::invalid_argument("--server takes an http:// or https:// address");
  isLoopback = IsLoopbackHost(PartOf(baseUrl, CURLUPART_HOST));
}

HttpTransport::~HttpTransport() {
  curl_easy_cleanup(curl);
}

bool HttpTransport::IsSupported(const std::string& serverUrl) {
  return !serverUrl.starts_with("https://") ||
         (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_SSL);
}

Result<Reply> HttpTransport::Deliver(const Parcel& parcel) {
  const server::Request& request = parcel.request;
  if (!isEncrypted && !isLoopback && HasCredentials(request)) {
    return Failure{"signing in needs a server with an https:// address"};
  }
  if (!curl) curl = curl_easy_init();
  if (!curl) return Failure{"HTTP is not available"};

  Reply reply;
  // curl keeps only a pointer to the list, so it has to live until curl_easy_perform has returned.
  const HeaderList headers = HeadersOf(request);
  // Drops the previous request's options, such as its body and the pointer to its finished reply,
  // but keeps the open connection.
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, (baseUrl + request.target).c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, server::NameOf(request.method));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  if (request.method != server::Method::Get) {
    // With an explicit size a body may contain zero bytes. curl does not copy the body; it stays
    // in the parcel during the call.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
  }
  // A proxy from the environment would carry plain credentials off this machine.
  if (isLoopback) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(RequestTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortIfAbandoned);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &parcel);
  // An error status such as 404 still gives CURLE_OK and is returned as a Reply; only a transfer
  // that broke off becomes a Failure.
  if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK)
    return Failure{curl_easy_strerror(code),
                   code == CURLE_OPERATION_TIMEDOUT ? NoAnswer::TimedOut : NoAnswer::Unreachable};

  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  reply.status = status;
  reply.date = DateOf(curl);
  return reply;
}

}  // namespace kestrapine::platform
