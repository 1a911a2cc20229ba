/*
 * Builds the feedback mail link, passing the sender's details and the body through the percent
 * encoder before they are joined.
 */
#include "shell/panels/links.h"

#include "ads/player_classify_controller.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace shell {

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~").find(c) != std::string_view::npos;
    // The cast keeps bytes above 127 positive, so "é" in UTF-8 becomes "%C3%A9"; a space becomes
    // "%20".
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string FeedbackMail(std::string_view separator, std::string_view body) {
  const platform::Device& device = engine::Platform().device;
  // Argument 0 is the separator and is used after each part, the last one too: with "___" the text
  // ends in the version and "___".
  const std::string sender = fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}", separator, data::Hub().gameData.userID,
                                         device.UniqueIdentifier(), device.Model(), engine::AppVersion());
  return fmt::format("mailto:{}?subject=Merge%20Lirra%20Feedback_id_{}Type:{}&body={}",
                     engine::Settings().Text("feedbackAddress"), PercentEncoded(sender),
                     ads::PlayerClassifyController::Instance()->GetPlayerType(), PercentEncoded(body));
}

}  // namespace shell
