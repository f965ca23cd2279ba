#include "engine/http/Smtp.h"

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/files/Files.h"

#include <curl/curl.h>

#include <thread>

namespace engine {
namespace {

constexpr long kTimeoutSeconds = 60;

struct Senders {
    std::vector<std::jthread> threads;
};

void Deliver(std::stop_token stop, const MailMessage& message) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> client(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = client.get();

    curl_slist* recipients = curl_slist_append(nullptr, message.recipient.c_str());
    curl_slist* headers = nullptr;
    for (const std::string& header :
         {"From: " + message.sender, "To: " + message.recipient,
          "Subject: =?UTF-8?B?" + Base64::Encode(AsBytes(message.subject)) + "?="})
        headers = curl_slist_append(headers, header.c_str());

    curl_mime* parts = curl_mime_init(curl);
    const auto addPart = [&](const char* type) {
        curl_mimepart* part = curl_mime_addpart(parts);
        curl_mime_type(part, type);
        curl_mime_encoder(part, "base64");
        return part;
    };
    curl_mime_data(addPart("text/html; charset=utf-8"), message.html.data(), message.html.size());
    if (!message.attachment.empty())
        curl_mime_filedata(addPart("application/octet-stream"), message.attachment.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, ("smtp://" + message.host).c_str());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, CURLUSESSL_ALL);
    curl_easy_setopt(curl, CURLOPT_USERNAME, message.sender.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, message.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, message.sender.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, parts);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION,
        +[](void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return static_cast<std::stop_token*>(token)->stop_requested();
        });
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        Log::Warning("A mail was not sent: {}", curl_easy_strerror(result));

    curl_mime_free(parts);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
}

} // namespace

bool Smtp::Send(MailMessage message) {
    // A line break in an address would start a header or a command of its own.
    for (const std::string& name : {message.host, message.sender, message.recipient})
        if (name.empty() || name.find_first_of("\r\n") != name.npos) return false;
    if (!message.attachment.empty() && !Files::Exists(message.attachment)) return false;
    RunState<Senders>().threads.emplace_back(Deliver, std::move(message));
    return true;
}

} // namespace engine
