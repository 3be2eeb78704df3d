#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "loopbackserver.h"
#include "net/w3client.h"
#include "testfiles.h"

using namespace torvel;
using torvel::testing::LoopbackServer;
using torvel::testing::ScratchDir;
using torvel::testing::SeenRequest;

namespace {

constexpr char kAgent[] = "Mozilla/4.0 (compatible; )";

class W3ClientTest : public ::testing::Test {
protected:
    void SetUp() override { torvel::testing::clearProxyEnvironment(); }
};

// Reads until readResponse gives 0, noting the size of every piece; bounded
// so that a reader that never ends fails instead of hanging.
std::string readAll(W3Client& client, std::size_t pieceSize, std::vector<std::size_t>* pieces = nullptr) {
    std::string all;
    std::vector<char> piece(pieceSize);
    for (int guard = 0; guard < 100000; ++guard) {
        const std::size_t got = client.readResponse(piece.data(), piece.size());
        if (got == 0)
            break;
        all.append(piece.data(), got);
        if (pieces != nullptr)
            pieces->push_back(got);
    }
    return all;
}

std::string patternText(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text += static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return text;
}

std::string onlyHeader(const SeenRequest& request, const char* name) {
    const auto values = request.headerValues(name);
    EXPECT_EQ(values.size(), 1u) << name;
    return values.empty() ? std::string() : values.front();
}

struct MultipartPart {
    std::string headers;
    std::string content;
};

// Splits a multipart body at "--" + boundary; false when its framing is off.
bool splitMultipart(const std::string& body, const std::string& boundary, std::vector<MultipartPart>& parts) {
    const std::string delimiter = "--" + boundary;
    if (body.compare(0, delimiter.size(), delimiter) != 0)
        return false;
    std::size_t at = delimiter.size();
    for (int guard = 0; guard < 100; ++guard) {
        if (body.compare(at, 4, "--\r\n") == 0)
            return at + 4 == body.size();
        if (body.compare(at, 2, "\r\n") != 0)
            return false;
        at += 2;
        const std::size_t headersEnd = body.find("\r\n\r\n", at);
        if (headersEnd == std::string::npos)
            return false;
        const std::size_t contentStart = headersEnd + 4;
        const std::size_t next = body.find("\r\n" + delimiter, contentStart);
        if (next == std::string::npos)
            return false;
        parts.push_back({body.substr(at, headersEnd - at), body.substr(contentStart, next - contentStart)});
        at = next + 2 + delimiter.size();
    }
    return false;
}

TEST(UrlSplitting, PartsOfEveryShape) {
    struct Case {
        const char* url;
        UrlProtocol protocol;
        const char* user;
        const char* password;
        const char* host;
        std::uint32_t port;
        const char* path;
    };
    const Case cases[] = {
        {"http://example.com", UrlProtocol::Http, "", "", "example.com", 80, "/"},
        {"https://secure.example.com:8443/a/b?c=d", UrlProtocol::Https, "", "", "secure.example.com", 8443,
         "/a/b?c=d"},
        {"https://secure.example.com/", UrlProtocol::Https, "", "", "secure.example.com", 443, "/"},
        {"example.com/vaz.php?m=x", UrlProtocol::Http, "", "", "example.com", 80, "/vaz.php?m=x"},
        {"localhost:8080", UrlProtocol::Http, "", "", "localhost", 8080, "/"},
        {"ftp://files.example.com/pub", UrlProtocol::Ftp, "", "", "files.example.com", 21, "/pub"},
        {"ftp://anna:secret@files.example.com:2121/pub", UrlProtocol::Ftp, "anna", "secret", "files.example.com",
         2121, "/pub"},
        {"http://bert@example.com/", UrlProtocol::Http, "bert", "", "example.com", 80, "/"},
        {"http://bert:pa:ss@example.com:81", UrlProtocol::Http, "bert", "pa:ss", "example.com", 81, "/"},
        // An "@" in the path is not a user.
        {"http://example.com/mail@home", UrlProtocol::Http, "", "", "example.com", 80, "/mail@home"},
        {"HTTPS://EXAMPLE.COM", UrlProtocol::Https, "", "", "EXAMPLE.COM", 443, "/"},
        // A port that is no number is 0, which a session takes as the default.
        {"http://example.com:www/x", UrlProtocol::Http, "", "", "example.com", 0, "/x"},
        {"gopher://example.com", UrlProtocol::Unsupported, "", "", "example.com", 80, "/"},
        {"http:/", UrlProtocol::Http, "", "", "", 80, "/"},
        {"", UrlProtocol::Http, "", "", "", 80, "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const UrlParts parts = splitUrl(c.url);
        EXPECT_EQ(parts.protocol, c.protocol);
        EXPECT_EQ(parts.user, c.user);
        EXPECT_EQ(parts.password, c.password);
        EXPECT_EQ(parts.host, c.host);
        EXPECT_EQ(parts.port, c.port);
        EXPECT_EQ(parts.path, c.path);
    }
}

TEST_F(W3ClientTest, GetReadsALongReplyCompletelyWhateverTheStatus) {
    const std::string body = patternText(5000);
    for (const char* status : {"200 OK", "404 Not Found"}) {
        SCOPED_TRACE(status);
        LoopbackServer server(torvel::testing::httpReply(body, status));
        W3Client client;
        ASSERT_TRUE(client.connect("http://" + server.address() + "/", {}, {}, kAgent)) << client.lastFailure();
        ASSERT_TRUE(client.request("/long.txt")) << client.lastFailure();
        std::vector<std::size_t> pieces;
        EXPECT_EQ(readAll(client, 1024, &pieces), body);
        // Every piece as full as the buffer allows, the rest in the last.
        EXPECT_EQ(pieces, (std::vector<std::size_t>{1024, 1024, 1024, 1024, 5000 - 4 * 1024}));
        char after[16];
        EXPECT_EQ(client.readResponse(after, sizeof after), 0u);
        EXPECT_EQ(client.lastUri(), "/long.txt");
        client.close();
    }
}

TEST_F(W3ClientTest, GetRequestLineAndHeadersAsTheServerSeesThem) {
    LoopbackServer server(torvel::testing::httpReply("ok"));
    W3Client client;
    ASSERT_TRUE(client.connect(server.address(), {}, {}, kAgent));
    ASSERT_TRUE(client.request("/vaz.php?m=abc&v=1.22", W3Client::Method::Get, "http://referrer.test/page"))
        << client.lastFailure();
    EXPECT_EQ(readAll(client, 1024), "ok");
    client.close();

    const auto& seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    const SeenRequest& request = seen.front();
    EXPECT_EQ(request.requestLine, "GET /vaz.php?m=abc&v=1.22 HTTP/1.0");
    EXPECT_EQ(onlyHeader(request, "Accept"), "*/*");
    EXPECT_EQ(onlyHeader(request, "User-Agent"), kAgent);
    EXPECT_EQ(onlyHeader(request, "Referer"), "http://referrer.test/page");
    EXPECT_EQ(onlyHeader(request, "Host"), server.address());
    // No cookies were given, so none are sent; a GET has no body.
    EXPECT_TRUE(request.headerValues("Cookie").empty());
    EXPECT_TRUE(request.headerValues("Content-Type").empty());
    EXPECT_TRUE(request.headerValues("Authorization").empty());
    EXPECT_TRUE(request.body.empty());
}

TEST_F(W3ClientTest, FormPostSendsTheFieldsJoinedAsGiven) {
    LoopbackServer server(torvel::testing::httpReply("stored"));
    W3Client client;
    ASSERT_TRUE(client.connect("http://" + server.address(), {}, {}, kAgent));
    client.addPostVariable("name", "Torvel");
    client.addPostVariable("stack", "1500");
    client.addPostVariable("note", "a b%20c");
    ASSERT_TRUE(client.request("/form.php", W3Client::Method::PostForm)) << client.lastFailure();
    EXPECT_EQ(readAll(client, 1024), "stored");
    client.close();

    const SeenRequest request = server.requests().at(0);
    EXPECT_EQ(request.requestLine, "POST /form.php HTTP/1.0");
    EXPECT_EQ(onlyHeader(request, "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "name=Torvel&stack=1500&note=a b%20c");
    EXPECT_EQ(onlyHeader(request, "Content-Length"), std::to_string(request.body.size()));
    EXPECT_EQ(onlyHeader(request, "Accept"), "*/*");
}

TEST_F(W3ClientTest, MultipartUploadCarriesTheFileByteForByte) {
    ScratchDir scratch;
    // Every byte value, CR LF pairs and a length that is no multiple of any
    // read size, far beyond any fixed buffer.
    std::string fileBytes(70001, '\0');
    std::mt19937 random(20240607);
    for (char& byte : fileBytes)
        byte = static_cast<char>(random() & 0xFF);
    fileBytes.replace(100, 4, "\r\n\r\n");
    const std::string filePath = scratch.file("hands.txt");
    {
        std::ofstream out(filePath, std::ios::binary);
        out << fileBytes;
    }
    const std::string longValue = patternText(20000);

    LoopbackServer server(torvel::testing::httpReply("thanks"));
    W3Client client;
    ASSERT_TRUE(client.connect("http://" + server.address(), {}, {}, kAgent));
    client.addPostVariable("player", "Hero");
    client.addPostFile("history", filePath);
    client.addPostVariable("comment", longValue);
    client.addPostFile("missing", scratch.file("no-such-file.txt"));
    ASSERT_TRUE(client.request("/upload.php", W3Client::Method::PostMultipart)) << client.lastFailure();
    EXPECT_EQ(readAll(client, 1024), "thanks");
    client.close();

    const SeenRequest request = server.requests().at(0);
    EXPECT_EQ(request.requestLine, "POST /upload.php HTTP/1.0");
    const std::string contentType = onlyHeader(request, "Content-Type");
    EXPECT_EQ(contentType, "multipart/form-data; boundary=--MULTI-PARTS-FORM-DATA-BOUNDARY");
    EXPECT_EQ(onlyHeader(request, "Content-Length"), std::to_string(request.body.size()));

    const std::string boundary = contentType.substr(contentType.find("boundary=") + 9);
    std::vector<MultipartPart> parts;
    ASSERT_TRUE(splitMultipart(request.body, boundary, parts));
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].headers, "Content-Disposition: form-data; name=\"player\"");
    EXPECT_EQ(parts[0].content, "Hero");
    EXPECT_EQ(parts[1].headers, "Content-Disposition: form-data; name=\"history\"; filename=\"" + filePath + "\"");
    EXPECT_EQ(parts[1].content.size(), fileBytes.size());
    EXPECT_TRUE(parts[1].content == fileBytes);
    EXPECT_EQ(parts[2].content, longValue);
    // A file that cannot be opened still has its part, with no bytes.
    EXPECT_EQ(parts[3].headers,
              "Content-Disposition: form-data; name=\"missing\"; filename=\"" + scratch.file("no-such-file.txt") +
                  "\"");
    EXPECT_TRUE(parts[3].content.empty());
}

TEST_F(W3ClientTest, CookiesAndCredentialsTravelWithTheRequest) {
    LoopbackServer server(torvel::testing::httpReply("hi"), 2);
    {
        W3Client client;
        ASSERT_TRUE(client.connect("http://anna:secret@" + server.address() + "/", {}, {}, kAgent));
        EXPECT_TRUE(client.addCookie("session", "abc123"));
        EXPECT_TRUE(client.addCookie("theme", "felt"));
        // These would break the header apart; they are refused, not sent.
        EXPECT_FALSE(client.addCookie("evil", "x\r\nX-Injected: 1"));
        EXPECT_FALSE(client.addCookie("", "nameless"));
        EXPECT_FALSE(client.addCookie("a;b", "c"));
        ASSERT_TRUE(client.request("/")) << client.lastFailure();
        client.close();
    }
    {
        // A user given to connect wins over the one in the URL.
        W3Client client;
        ASSERT_TRUE(client.connect("http://anna:secret@" + server.address() + "/", "bert", "pw", kAgent));
        ASSERT_TRUE(client.request("/")) << client.lastFailure();
        client.close();
    }
    const auto& seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(onlyHeader(seen[0], "Cookie"), "session=abc123; theme=felt");
    EXPECT_TRUE(seen[0].headerValues("X-Injected").empty());
    EXPECT_EQ(onlyHeader(seen[0], "Authorization"), "Basic YW5uYTpzZWNyZXQ=");  // anna:secret
    EXPECT_TRUE(seen[1].headerValues("Cookie").empty());
    EXPECT_EQ(onlyHeader(seen[1], "Authorization"), "Basic YmVydDpwdw==");  // bert:pw
}

TEST_F(W3ClientTest, ServersThatFailGiveFalseAndNothingToRead) {
    char buffer[64];
    {
        SCOPED_TRACE("refused connection");
        torvel::testing::RefusingPort refusing;
        W3Client client;
        // Opening a session sends nothing, so only the request finds out.
        ASSERT_TRUE(client.connect(refusing.address(), {}, {}, kAgent));
        EXPECT_FALSE(client.request("/vaz.php"));
        EXPECT_FALSE(client.lastFailure().empty());
        EXPECT_EQ(client.readResponse(buffer, sizeof buffer), 0u);
        client.close();
    }
    {
        SCOPED_TRACE("server that never answers");
        torvel::testing::SilentListener silent;
        W3Client client;
        client.setTimeouts(500, 1000);
        ASSERT_TRUE(client.connect(silent.address(), {}, {}, kAgent));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(client.request("/vaz.php"));
        // Only a guard against hanging, far above the timeout.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        EXPECT_EQ(client.readResponse(buffer, sizeof buffer), 0u);
    }
    {
        SCOPED_TRACE("reply longer than allowed");
        LoopbackServer server(torvel::testing::httpReply(patternText(10000)));
        W3Client client;
        client.setReplyLimit(4096);
        ASSERT_TRUE(client.connect(server.address(), {}, {}, kAgent));
        EXPECT_FALSE(client.request("/huge"));
        EXPECT_EQ(client.readResponse(buffer, sizeof buffer), 0u);
    }
    {
        SCOPED_TRACE("reply exactly as long as allowed");
        const std::string body = patternText(4096);
        LoopbackServer server(torvel::testing::httpReply(body));
        W3Client client;
        client.setReplyLimit(4096);
        ASSERT_TRUE(client.connect(server.address(), {}, {}, kAgent));
        ASSERT_TRUE(client.request("/full")) << client.lastFailure();
        EXPECT_EQ(readAll(client, 1000), body);
    }
}

TEST_F(W3ClientTest, CallsOutOfOrderOrOnBadSessionsFailQuietly) {
    char buffer[64];
    W3Client client;
    EXPECT_FALSE(client.request("/")) << "no session yet";
    EXPECT_EQ(client.readResponse(buffer, sizeof buffer), 0u);
    EXPECT_FALSE(client.connect("gopher://127.0.0.1/"));
    EXPECT_FALSE(client.request("/")) << "a failed connect leaves no session";
    EXPECT_FALSE(client.connect("http:///nohost"));
    EXPECT_FALSE(client.connect("http://127.0.0.1:70000/")) << "no such port";
    EXPECT_FALSE(client.connect("http://bad host/"));

    torvel::testing::RefusingPort refusing;
    ASSERT_TRUE(client.connect(refusing.address()));
    EXPECT_FALSE(client.request("/", static_cast<W3Client::Method>(7)));
    client.close();
    client.close();
    EXPECT_FALSE(client.request("/")) << "closed";

    // An ftp session opens but carries no HTTP request.
    ASSERT_TRUE(client.connect("ftp://127.0.0.1/"));
    EXPECT_FALSE(client.request("/file"));
}

}  // namespace
