// Scope: the multipart form post against a local HTTP server: empty forms, text and file
// parts, a new form after Init, replies cut at a zero byte, the observer and its cancelling.
#include "LocalHttpServer.h"
#include "TempFolder.h"
#include "ZRCurlEasy.h"
#include "ZRCurlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace
{
using zr::test::HttpRequest;

class CountingObserver : public ZRCurlibProgress
{
public:
    explicit CountingObserver(bool answer) : answer(answer) {}
    bool OnProgress(double, double, double, double) override
    {
        ++calls;
        return answer;
    }
    bool answer;
    int calls = 0;
};

class ZRCurlibTest : public ::testing::Test
{
protected:
    void SetUp() override { zr::test::KeepLocalRequestsDirect(); }

    zr::test::LocalHttpServer server{[](const HttpRequest& request)
                                     {
                                         if (request.target == "/zero")
                                             return std::string("before\0after", 12);
                                         if (request.target == "/empty")
                                             return std::string();
                                         return std::string("ok");
                                     }};
};

// The number of parts of a multipart body (its boundary lines less the closing one).
int PartCount(const HttpRequest& request)
{
    const std::string type = request.Header("Content-Type");
    const std::size_t at = type.find("boundary=");
    if (at == std::string::npos)
        return -1;
    const std::string boundary = "--" + type.substr(at + 9);
    int count = 0;
    for (std::size_t pos = request.body.find(boundary); pos != std::string::npos;
         pos = request.body.find(boundary, pos + 1))
        ++count;
    return count - 1;
}
} // namespace

TEST_F(ZRCurlibTest, AFormWithoutFieldsIsPostedEmpty)
{
    ZRCurlib form;
    ZRString reply = "stale";
    ASSERT_TRUE(form.Send(server.Url("/empty").c_str(), reply));
    EXPECT_STREQ("", reply) << "an empty reply leaves the reply empty";
    EXPECT_EQ(0, form.GetLastError());
    const HttpRequest request = server.Requests().at(0);
    EXPECT_EQ("POST", request.method);
    EXPECT_NE(std::string::npos, request.Header("Content-Type").find("multipart/form-data"));
    EXPECT_EQ(0, PartCount(request));
    EXPECT_FALSE(request.HasHeader("Expect"));
}

TEST_F(ZRCurlibTest, FieldsAndFilesAreSentAndInitStartsANewForm)
{
    zr::test::TempFolder folder("zrcurlib");
    const std::string path = folder.File("plan.txt");
    std::ofstream(path, std::ios::binary) << "file contents";

    ZRCurlib form;
    form.AddParameter("user", "alice");
    form.AddFile("upload", path.c_str());
    ZRString reply;
    ASSERT_TRUE(form.Send(server.Url("/form").c_str(), reply));
    EXPECT_STREQ("ok", reply);
    ASSERT_TRUE(form.Send(server.Url("/form").c_str(), reply)) << "the fields stay";

    form.Init();
    form.AddParameter("only", "new");
    ASSERT_TRUE(form.Send(server.Url("/form").c_str(), reply));

    const std::vector<HttpRequest> requests = server.Requests();
    ASSERT_EQ(3u, requests.size());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(2, PartCount(requests[i]));
        EXPECT_NE(std::string::npos, requests[i].body.find("name=\"user\"\r\n\r\nalice\r\n"));
        EXPECT_NE(std::string::npos,
                  requests[i].body.find("name=\"upload\"; filename=\"plan.txt\""));
        EXPECT_NE(std::string::npos, requests[i].body.find("file contents"));
    }
    EXPECT_EQ(1, PartCount(requests[2]));
    EXPECT_NE(std::string::npos, requests[2].body.find("name=\"only\"\r\n\r\nnew\r\n"));
    EXPECT_EQ(std::string::npos, requests[2].body.find("alice"));
}

TEST_F(ZRCurlibTest, AReplyWithAZeroByteIsCutThere)
{
    ZRCurlib form;
    ZRString reply;
    ASSERT_TRUE(form.Send(server.Url("/zero").c_str(), reply));
    EXPECT_STREQ("before", reply);
}

TEST_F(ZRCurlibTest, TheObserverFollowsAndCancelsOnlyWhenSet)
{
    std::vector<long> options;
    zr::SetCurlOptionTrace(&options);
    ZRCurlib plain;
    ZRString reply;
    ASSERT_TRUE(plain.Send(server.Url("/a").c_str(), reply));
    zr::SetCurlOptionTrace(nullptr);
    EXPECT_EQ(options.end(),
              std::find(options.begin(), options.end(), long(CURLOPT_XFERINFOFUNCTION)));
    EXPECT_EQ(options.end(), std::find(options.begin(), options.end(), long(CURLOPT_PROXY)))
        << "the form post never sets a proxy";

    CountingObserver follow(true);
    ZRCurlib followed(&follow);
    ASSERT_TRUE(followed.Send(server.Url("/b").c_str(), reply));
    EXPECT_GT(follow.calls, 0);

    CountingObserver cancel(false);
    ZRCurlib cancelled(&cancel);
    cancelled.AddParameter("x", "y");
    EXPECT_FALSE(cancelled.Send(server.Url("/c").c_str(), reply));
    EXPECT_EQ(42, cancelled.GetLastError());
    EXPECT_FALSE(cancelled.GetLastErrorString().IsEmpty());
    cancelled.Init();
    EXPECT_EQ(0, cancelled.GetLastError());

    ZRCurlib refused;
    EXPECT_FALSE(refused.Send("http://127.0.0.1:1/", reply));
    EXPECT_EQ(7, refused.GetLastError()) << "could not connect";
}
