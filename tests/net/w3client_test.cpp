#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "loopbackserver.h"
#include "net/w3client.h"
#include "testfiles.h"

using namespace torvel;
using torvel::testing::httpReply;
using torvel::testing::LoopbackServer;
using torvel::testing::SeenRequest;

namespace {

constexpr char kAgent[] = "Mozilla/4.0 (compatible; )";

// Every byte value, and no two pieces alike, so that a lost, repeated or misplaced piece shows.
std::string patternBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7919 + i / 256) % 256);
    return bytes;
}

std::string onlyHeader(const SeenRequest& request, const char* name) {
    const auto values = request.headerValues(name);
    EXPECT_EQ(values.size(), 1u) << name;
    return values.empty() ? std::string() : values.front();
}

class W3ClientTest : public ::testing::Test {
protected:
    void SetUp() override { torvel::testing::clearProxyEnvironment(); }

    // Reads until readResponse gives 0; bounded so that a reader that never
    // ends fails instead of hanging.
    std::string readAll(std::size_t pieceSize) {
        std::string all;
        std::vector<char> piece(pieceSize);
        for (std::size_t got; all.size() < (1u << 24) && (got = client.readResponse(piece.data(), pieceSize)) > 0;)
            all.append(piece.data(), got);
        return all;
    }

    // Sends one request on the open session and reads the whole reply.
    std::string fetch(std::string_view uri, W3Client::Method method, std::string_view referrer = {}) {
        EXPECT_TRUE(client.request(uri, method, referrer)) << client.lastFailure();
        const std::string reply = readAll(1024);
        client.close();
        return reply;
    }

    W3Client client;
};

TEST(UrlSplitting, PartsOfEveryShape) {
    using P = UrlProtocol;
    // The URL, then its protocol, user, password, host, port and path.
    const std::tuple<const char*, P, std::string, std::string, std::string, std::uint32_t, std::string> cases[] = {
        {"https://secure.example.com:8443/a/b?c=d", P::Https, "", "", "secure.example.com", 8443, "/a/b?c=d"},
        {"ftp://anna:secret@files.example.com/pub", P::Ftp, "anna", "secret", "files.example.com", 21, "/pub"},
        {"http://bert@example.com/", P::Http, "bert", "", "example.com", 80, "/"},
        {"http://bert:pa:ss@example.com:81", P::Http, "bert", "pa:ss", "example.com", 81, "/"},
        {"http://example.com/mail@home", P::Http, "", "", "example.com", 80, "/mail@home"},  // no user
        {"HTTPS://EXAMPLE.COM", P::Https, "", "", "EXAMPLE.COM", 443, "/"},
        // A port that is no number is 0, which a session takes as the default.
        {"http://example.com:www/x", P::Http, "", "", "example.com", 0, "/x"},
        {"gopher://example.com", P::Unsupported, "", "", "example.com", 80, "/"},
        {"http:/", P::Http, "", "", "", 80, "/"},
        {"", P::Http, "", "", "", 80, "/"},
    };
    for (const auto& c : cases) {
        const UrlParts p = splitUrl(std::get<0>(c));
        EXPECT_EQ(std::tie(std::get<0>(c), p.protocol, p.user, p.password, p.host, p.port, p.path), c);
    }
}

// Whatever the status, a reply may be exactly as long as allowed, but not longer.
TEST_F(W3ClientTest, AReplyIsReadWholeUpToTheLimit) {
    for (const auto& [status, length] : {std::pair{"200 OK", 4096}, {"404 Not Found", 4096}, {"200 OK", 4097}}) {
        SCOPED_TRACE(std::string(status) + ", " + std::to_string(length));
        const std::string body = patternBytes(length);
        LoopbackServer server(httpReply(body, status));
        client.setReplyLimit(4096);
        ASSERT_TRUE(client.connect("http://" + server.address() + "/", {}, {}, kAgent)) << client.lastFailure();
        ASSERT_EQ(client.request("/long.txt"), length == 4096) << client.lastFailure();
        char first[1024];
        const std::size_t got = client.readResponse(first, sizeof first);
        ASSERT_EQ(got, length == 4096 ? sizeof first : 0);  // as full as the buffer allows
        EXPECT_EQ(std::string(first, got) + readAll(1000), length == 4096 ? body : "");
        EXPECT_EQ(readAll(16), "");
    }
}

TEST_F(W3ClientTest, GetAndFormPostCarryCookiesAndCredentialsAsTheServerSeesThem) {
    LoopbackServer server(httpReply("ok"), 2);
    const std::string url = "http://anna:secret@" + server.address() + "/";
    ASSERT_TRUE(client.connect(url, {}, {}, kAgent));
    EXPECT_TRUE(client.addCookie("session", "abc123"));
    EXPECT_TRUE(client.addCookie("theme", "felt"));
    // These would break the header apart; they are refused, not sent.
    for (const auto& [name, value] : {std::pair{"evil", "x\r\nX-Injected: 1"}, {"", "nameless"}, {"a;b", "c"}})
        EXPECT_FALSE(client.addCookie(name, value)) << name;
    EXPECT_EQ(fetch("/vaz.php?m=abc&v=1.22", W3Client::Method::Get, "http://referrer.test/page"), "ok");
    // A user given to connect wins over the one in the URL; the new session has no cookies.
    ASSERT_TRUE(client.connect(url, "bert", "pw", kAgent));
    client.addPostVariable("name", "Torvel");
    client.addPostVariable("note", "a b%20c");
    EXPECT_EQ(fetch("/form.php", W3Client::Method::PostForm), "ok");

    const SeenRequest get = server.requests().at(0), post = server.requests().at(1);
    EXPECT_EQ(get.requestLine, "GET /vaz.php?m=abc&v=1.22 HTTP/1.0");
    EXPECT_EQ(onlyHeader(get, "User-Agent"), kAgent);
    EXPECT_EQ(onlyHeader(get, "Referer"), "http://referrer.test/page");
    EXPECT_EQ(onlyHeader(get, "Cookie"), "session=abc123; theme=felt");
    EXPECT_EQ(onlyHeader(get, "Authorization"), "Basic YW5uYTpzZWNyZXQ=");  // anna:secret
    EXPECT_TRUE(get.headerValues("X-Injected").empty() && get.headerValues("Content-Type").empty() && get.body.empty());
    EXPECT_EQ(post.requestLine, "POST /form.php HTTP/1.0");
    EXPECT_EQ(onlyHeader(post, "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(post.body, "name=Torvel&note=a b%20c");
    EXPECT_EQ(onlyHeader(post, "Authorization"), "Basic YmVydDpwdw==");  // bert:pw
    EXPECT_TRUE(post.headerValues("Cookie").empty());
}

TEST_F(W3ClientTest, MultipartUploadCarriesTheFileByteForByte) {
    // A length that is no multiple of any read size, far beyond any fixed buffer.
    const std::string fileBytes = patternBytes(70001);
    torvel::testing::ScratchDir scratch;
    const std::string filePath = scratch.write("hands.txt", fileBytes);
    const std::string missingPath = scratch.file("no-such-file.txt");

    LoopbackServer server(httpReply("thanks"));
    ASSERT_TRUE(client.connect("http://" + server.address(), {}, {}, kAgent));
    client.addPostVariable("player", "Hero");
    client.addPostFile("history", filePath);
    client.addPostFile("missing", missingPath);  // still a part, with no bytes
    EXPECT_EQ(fetch("/upload.php", W3Client::Method::PostMultipart), "thanks");

    const SeenRequest request = server.requests().at(0);
    EXPECT_EQ(request.requestLine, "POST /upload.php HTTP/1.0");
    const std::string boundary = "--MULTI-PARTS-FORM-DATA-BOUNDARY";
    EXPECT_EQ(onlyHeader(request, "Content-Type"), "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(onlyHeader(request, "Content-Length"), std::to_string(request.body.size()));
    EXPECT_TRUE(request.headerValues("Authorization").empty() && request.headerValues("Cookie").empty());
    std::string expected;
    for (const auto& [disposition, content] :
         {std::pair<std::string, std::string>{"name=\"player\"", "Hero"},
          {"name=\"history\"; filename=\"" + filePath + "\"", fileBytes},
          {"name=\"missing\"; filename=\"" + missingPath + "\"", ""}})
        expected += "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition + "\r\n\r\n" + content + "\r\n";
    expected += "--" + boundary + "--\r\n";
    EXPECT_TRUE(request.body == expected) << request.body.size() << " bytes, " << expected.size() << " expected";
}

TEST_F(W3ClientTest, CallsOutOfOrderOrOnBadSessionsFailQuietly) {
    EXPECT_FALSE(client.request("/")) << "no session yet";
    EXPECT_FALSE(client.connect("gopher://127.0.0.1/"));
    EXPECT_FALSE(client.request("/")) << "a failed connect leaves no session";
    for (const char* bad : {"http:///nohost", "http://127.0.0.1:70000/", "http://bad host/"})
        EXPECT_FALSE(client.connect(bad)) << bad;

    // Opening a session sends nothing, so only the request finds a refused port.
    torvel::testing::RefusingPort refusing;
    ASSERT_TRUE(client.connect(refusing.address(), {}, {}, kAgent));
    EXPECT_FALSE(client.request("/vaz.php"));
    EXPECT_FALSE(client.lastFailure().empty());
    EXPECT_EQ(readAll(64), "");
    EXPECT_FALSE(client.request("/", static_cast<W3Client::Method>(7)));
    client.close();
    client.close();
    EXPECT_FALSE(client.request("/")) << "closed";

    // An ftp session opens but carries no HTTP request.
    ASSERT_TRUE(client.connect("ftp://127.0.0.1/"));
    EXPECT_FALSE(client.request("/file"));
}

}  // namespace
