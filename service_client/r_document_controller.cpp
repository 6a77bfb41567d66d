#include "service_client/r_document_controller.h"

#include "platform/base/format.h"
#include "service_client/json_members.h"

namespace CVA {

using namespace platform;
using namespace Utils;

namespace Document {

static void Read(const Json& json, DocumentFile& file) {
  Populate(json, Member{"Id", file.Id}, Member{"FileName", file.FileName}, Member{"Url", file.Url},
           Member{"Size", file.Size}, Member{"Width", file.Width}, Member{"Height", file.Height},
           Member{"Downloaded", file.Downloaded}, Member{"CreateTime", file.CreateTime});
}

static void Read(const Json& json, RDocument& doc) {
  Populate(json, Member{"Id", doc.Id}, Member{"CategoryId", doc.CategoryId},
           Member{"UserId", doc.UserId}, Member{"UserName", doc.UserName},
           Member{"Subject", doc.Subject}, Member{"Content", doc.Content},
           Member{"Summary", doc.Summary}, Member{"CreationTime", doc.CreationTime},
           Member{"ModifiedTime", doc.ModifiedTime}, Member{"Thumbnail", doc.Thumbnail},
           Member{"CommentCount", doc.CommentCount}, Member{"HitCount", doc.HitCount},
           Member{"GoodCount", doc.GoodCount}, Member{"BadCount", doc.BadCount},
           Member{"Files", doc.Files}, Member{"GroupDocumentId", doc.GroupDocumentId},
           Member{"ParentDocumentId", doc.ParentDocumentId});
}

}  // namespace Document

static DocumentListing ParseListing(std::string_view body) {
  const Json answer = ParseJson(body);
  if (!AsObject(answer).contains("result")) throw JsonError("The listing has no \"result\"");

  DocumentListing listing;
  const auto documents = std::make_shared<std::vector<Document::RDocument>>();
  Populate(answer, Member{"page", listing.page}, Member{"viewCount", listing.viewCount},
           Member{"totalCount", listing.count}, Member{"result", *documents});
  listing.result = documents;
  return listing;
}

/// A thousand documents take several milliseconds to read, which would make a frame late.
static Task<> ParseOnPool(DocumentListing* listing, BaseController::Body body) {
  co_await MoveToPool();
  *listing = ParseListing(*body);
}

Task<DocumentListing> RDocumentController::GetListAsync(std::string category, std::int32_t page,
                                                        std::int32_t viewCount) {
  DocumentListing listing;
  const auto request =
      CommonGetAsync(Format("/api/Document/List?category={0}&page={1}&viewCount={2}",
                            EscapeUri(category), page, viewCount),
                     std::bind_front(ParseOnPool, &listing));
  listing.status = co_await request;
  co_return listing;
}

}  // namespace CVA
