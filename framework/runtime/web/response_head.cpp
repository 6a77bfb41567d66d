#include "framework/runtime/web/response_head.h"

#include <algorithm>

#include "framework/runtime/formats/text_encoding.h"
#include "platform/base/format.h"
#include "platform/base/parse.h"

namespace ZAvedureve::Web {

using platform::Format;
using platform::FormatError;
using platform::HttpHeader;
using platform::HttpHeaders;
using platform::IoError;
using platform::Split;
using platform::Trim;
using platform::TryParse;

namespace {

class LineReader {
 public:
  explicit LineReader(TcpConnection& connection) : connection_(connection) {}

  /// Up to the next line feed, without any carriage return.
  std::string Next() {
    std::string line;
    for (char byte = NextByte(); byte != '\n'; byte = NextByte()) {
      if (byte != '\r') line += byte;
    }
    return DecodeText(line, TextEncoding::Utf8);
  }

 private:
  char NextByte() {
    if (bytesLeft_-- == 0) throw FormatError("The answer's headers are too long");
    std::uint8_t byte = 0;
    if (connection_.Receive({&byte, 1}) == 0) {
      throw IoError("The connection ended before the answer's headers did");
    }
    return static_cast<char>(byte);
  }

  TcpConnection& connection_;
  int bytesLeft_ = 64 * 1024;
};

void ParseStatus(std::string_view line, ResponseHead& head) {
  const std::vector<std::string_view> pieces = Split(line, ' ');
  const auto code = pieces.size() > 1 ? TryParse<int>(pieces[1]) : std::nullopt;
  if (!code) throw FormatError("The answer's status line is malformed");
  head.code = static_cast<SHttpStatusCode>(*code);
  if (pieces.size() > 2) head.description = line.substr(pieces[2].data() - line.data());
}

void ParseHeader(std::string_view line, HttpHeaders& headers) {
  const std::size_t colon = line.find(':');
  if (colon == line.npos) throw FormatError("A header of the answer has no colon");
  std::string name(Trim(line.substr(0, colon)));
  if (std::ranges::find(headers, name, &HttpHeader::name) != headers.end()) {
    throw FormatError(Format("The header '{0}' occurs twice", name));
  }
  headers.Add(std::move(name), std::string(Trim(line.substr(colon + 1))));
}

}  // namespace

void ResponseHead::ReadFrom(TcpConnection& connection) {
  *this = {};
  LineReader lines(connection);
  ParseStatus(lines.Next(), *this);
  for (std::string line = lines.Next(); !line.empty(); line = lines.Next()) {
    ParseHeader(line, headers);
  }

  const int length = TryParse<int>(headers.Find("Content-Length").value_or("")).value_or(-1);
  if (length < 0) throw FormatError("The answer has no valid Content-Length");
  contentLength = length;
}

}  // namespace ZAvedureve::Web
