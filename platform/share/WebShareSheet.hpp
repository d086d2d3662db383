// WebShareSheet: the browser build's share sheet. The file (in the page's file system) is offered
// with the subject as the share's title and the text through the Web Share API when the browser
// can share such a file (navigator.canShare with files), and downloaded under its own name when it
// cannot. The game shares from a tap, so the browser normally lets the page open its share sheet.
// Should the browser still ask for a tap of its own (navigator.share refused with NotAllowedError),
// the page shows a small "Share picture" button that shares, or downloads, when tapped and goes
// away after use or a tap beside it. A share sheet the player closes ends the share; nothing else
// happens. The outcome of a share comes after Share returns, as a line in the log.
#pragma once

#include "platform/share/ShareSheet.hpp"

namespace platform {

class WebShareSheet : public ShareSheet {
 public:
  // Failed when the file cannot be read or the page could take it neither to its share sheet nor
  // as a download (logged); shared once the browser has it. Settled when Share returns: what the
  // player then does in the browser's sheet is only logged.
  std::shared_ptr<ShareResult> Share(const std::filesystem::path& file, const std::string& subject,
                                     const std::string& text) override;
};

}  // namespace platform
