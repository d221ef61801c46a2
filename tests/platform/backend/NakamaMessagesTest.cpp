/*
 * Checks the functions that turn server answers into results, build request bodies and prepare
 * text for the log, without any network. The inputs are hostile or odd on purpose: extreme
 * nesting, numbers out of range, echoed credentials and bytes that are not UTF-8. Parsers must
 * answer with an empty result and an error text, and body builders must replace what they cannot
 * encode.
 */
#include "platform/backend/NakamaMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/Base64.h"

namespace platform::nakama {
namespace {

TEST(NakamaMessages, DeeplyNestedAnswersAreRefusedLikeMalformedOnes) {
  // The brackets balance, so the second and third bodies are well-formed JSON objects and are
  // refused for their depth alone, wherever it sits.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string bodies[] = {deep, R"({"objects":[{"value":)" + deep + "}]}", R"({"message":)" + deep + "}"};
  for (const std::string& body : bodies) {
    std::string error;
    EXPECT_FALSE(ParseSession(body, error));
    EXPECT_EQ(error, "the answer is not a JSON object");
    EXPECT_FALSE(ParseAccount(body, error));
    EXPECT_FALSE(ParseReadObjects(body, {"saves", "player", ObjectOwner::Player}, error));
    EXPECT_FALSE(ParseWriteAcks(body, error));
    // With no readable message in the body, the error text falls back to the status code.
    HttpResponse response;
    response.responseCode = 400;
    response.body = body;
    EXPECT_EQ(ErrorText(response), "HTTP 400");
  }
}

TEST(NakamaMessages, AnIssueTimeNoClockCanHoldIsLeftOut) {
  struct Case {
    const char* claims;  // base64url
    std::optional<std::int64_t> issuedAt;
  };
  // 2^64-1 does not fit a signed 64-bit integer, whose maximum is 2^63-1; a plain conversion would
  // turn it into -1.
  const Case cases[] = {
      {"eyJ1aWQiOiJ1LTEiLCJpYXQiOjE3MDAwMDAwMDB9", 1'700'000'000},            // "iat":1700000000
      {"eyJ1aWQiOiJ1LTEiLCJpYXQiOjE4NDQ2NzQ0MDczNzA5NTUxNjE1fQ", std::nullopt},  // "iat":2^64-1
  };
  for (const Case& c : cases) {
    std::string error;
    // Only the middle part of the token varies. An unusable issue time is dropped while the
    // session itself is still accepted.
    auto session = ParseSession(std::string(R"({"token":"e30.)") + c.claims + R"(.sig"})", error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(session->userId, "u-1");
    EXPECT_EQ(session->issuedAt, c.issuedAt) << c.claims;
  }
}

TEST(NakamaMessages, TextForTheLogLosesEverySecretInEveryFormAndIsCutShort) {
  const std::string key = "s3cr3t-key";
  const std::string token = "eyJhbGciOi.eyJ1aWQiOiJ1LTEifQ.sig";
  // Five places to hide: the key encoded with and without the colon, the plain key, the plain
  // token and the encoded token.
  const std::string echoed = "Basic " + Base64Encode(key + ":") + " / " + Base64Encode(key) + " / " + key +
                             " / Bearer " + token + " / " + Base64Encode(token);
  EXPECT_EQ(ForLog(echoed, {key, token}), "Basic [hidden] / [hidden] / [hidden] / Bearer [hidden] / [hidden]");
  // An empty secret matches at every position, so it has to be skipped.
  EXPECT_EQ(ForLog("no secret here", {"", key}), "no secret here");
  // A secret that the mark itself holds is still replaced once per place.
  EXPECT_EQ(ForLog("hidden hidden", {"hidden"}), "[hidden] [hidden]");
  // 10,000 characters are cut to 200 plus three dots.
  EXPECT_EQ(ForLog(std::string(10'000, 'x'), {key}), std::string(200, 'x') + "...");
}

TEST(NakamaMessages, TextThatIsNotUtf8IsSentWithReplacementsNeverThrown) {
  // The hyphen after the bad byte also ends the hex escape, which would otherwise take in the
  // digits that follow.
  EXPECT_EQ(AuthenticateDeviceBody("id-\xff-1234567"), "{\"id\":\"id-\xef\xbf\xbd-1234567\"}");
  // The first byte announces a two-byte character but "(" cannot continue it, so only that first
  // byte is replaced.
  EXPECT_EQ(UpdateAccountBody("\xc3\x28"), "{\"display_name\":\"\xef\xbf\xbd(\"}");
}

}  // namespace
}  // namespace platform::nakama
