#include "platform/backend/NakamaMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::nakama {
namespace {

TEST(NakamaMessages, DeeplyNestedAnswersAreRefusedLikeMalformedOnes) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string bodies[] = {deep, R"({"objects":[{"value":)" + deep + "}]}", R"({"message":)" + deep + "}"};
  for (const std::string& body : bodies) {
    std::string error;
    EXPECT_FALSE(ParseSession(body, error));
    EXPECT_EQ(error, "the answer is not a JSON object");
    EXPECT_FALSE(ParseAccount(body, error));
    EXPECT_FALSE(ParseReadObjects(body, {"saves", "player", ObjectOwner::Player}, error));
    EXPECT_FALSE(ParseWriteAcks(body, error));
    HttpResponse response;
    response.responseCode = 400;
    response.body = body;
    EXPECT_EQ(ErrorText(response), "HTTP 400");
  }
}

}  // namespace
}  // namespace platform::nakama
