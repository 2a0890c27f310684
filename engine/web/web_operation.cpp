/*
 * Moves a finished transfer's result into its operation and words the error it completes with,
 * empty on success. A transport or file error is reported ahead of a bad HTTP status.
 */
#include "engine/web/web_operation.hpp"

#include "engine/web/detail/transfer.hpp"
#include "engine/web/picture_probe.hpp"

namespace eng {

void WebOperation::Abort() {
  // Only sets a flag for the transfer to see; a refused request has no control block, so nothing
  // happens.
  if (!isDone() && control_) control_->cancel.store(true);
}

std::string TextRequest::Take(web::detail::TransferResult& result) {
  text_ = std::move(result.body);
  if (!result.error.empty()) return result.error;
  if (result.status >= 400) return "HTTP " + std::to_string(result.status);
  return {};
}

std::string FileDownload::Take(web::detail::TransferResult& result) {
  sha256_ = std::move(result.sha256);
  return result.error;
}

std::string PictureDownload::Take(web::detail::TransferResult& result) {
  if (!result.error.empty()) return result.error;
  if (result.status < 200 || result.status >= 300) return "HTTP " + std::to_string(result.status);
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(result.body.data()), result.body.size());
  const auto info = ProbePicture(bytes);
  if (!info) return "not a PNG or JPEG picture";
  // Fields are set only past the last check, so a failed picture keeps its defaults.
  decoded_ = true;
  format_ = info->format;
  width_ = info->width;
  height_ = info->height;
  bytes_.assign(bytes.begin(), bytes.end());
  return {};
}

}  // namespace eng
