// Scope: the compressor dialog of the AVI writer (under Xvfb): confirming stores the encoder
// and quality that the next movie is written with; cancelling stores nothing.
#include "CString.h"
#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "WxTestEnvironment.h"
#include "ZRAviFile.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/spinctrl.h>

extern "C"
{
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Runs the action on the compressor dialog once its modal loop runs.
void WhenTheDialogShows(std::function<void(wxDialog&)> action, int attempts = 200)
{
    wxTheApp->CallAfter(
        [action, attempts]()
        {
            auto* dialog = dynamic_cast<wxDialog*>(wxWindow::FindWindowByName("ZRAviOptionsDlg"));
            if (dialog != nullptr && dialog->IsModal())
                action(*dialog);
            else if (attempts > 0)
                WhenTheDialogShows(action, attempts - 1);
        });
}

template <class T> T* Child(wxDialog& dialog, const char* name)
{
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, &dialog));
}

std::string CodecOfMovie(const std::string& path)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return "unreadable";
    std::string name = "no video";
    if (avformat_find_stream_info(format, nullptr) >= 0)
    {
        for (unsigned i = 0; i < format->nb_streams; ++i)
        {
            if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                name = avcodec_get_name(format->streams[i]->codecpar->codec_id);
        }
    }
    avformat_close_input(&format);
    return name;
}

class AviOptionsDlgTest : public zr::test::RegistryStoreTest
{
};
} // namespace

TEST_F(AviOptionsDlgTest, ConfirmingStoresTheChoiceThatTheNextMovieUses)
{
    // Stored before: an encoder this build does not have, offered as Motion JPEG instead.
    ZRAviCompressOptions before;
    before.codec = "no-such-codec";
    ASSERT_TRUE(ZRAviFile::StoreAVISaveOptions(before));

    bool offeredMjpeg = false;
    WhenTheDialogShows(
        [&](wxDialog& dialog)
        {
            auto* codec = Child<wxChoice>(dialog, "codec");
            ASSERT_NE(codec, nullptr);
            offeredMjpeg = codec->GetStringSelection().EndsWith("(mjpeg)");
            for (unsigned i = 0; i < codec->GetCount(); ++i)
            {
                if (codec->GetString(i).EndsWith("(mjpeg)"))
                    codec->SetSelection(int(i));
            }
            Child<wxCheckBox>(dialog, "qualityOn")->SetValue(true);
            Child<wxSpinCtrl>(dialog, "quality")->SetValue(5000);
            dialog.EndModal(wxID_OK);
        });
    ASSERT_TRUE(ZRAviFile::GetAVISaveOptions(8, 8, 24, 5, nullptr));
    EXPECT_TRUE(offeredMjpeg);

    ZRAviCompressOptions stored;
    ASSERT_TRUE(ZRAviFile::LoadAVISaveOptions(stored));
    EXPECT_STREQ(stored.codec, "mjpeg");
    EXPECT_EQ(stored.quality, 5000u);

    // The four-character code asks for another codec; the stored choice wins.
    const std::string path = Folder() + "/choice.avi";
    ZRAviFile writer;
    ASSERT_TRUE(writer.BeginAVI(path.c_str(), 0x34504D46 /* FMP4 */, 5));
    std::vector<unsigned char> frame(16 * 16 * 3, 128);
    EXPECT_EQ(writer.AppendNewFrame(16, 16, frame.data(), 24), 0);
    writer.EndAVI();
    EXPECT_EQ(CodecOfMovie(path), "mjpeg");
}

TEST_F(AviOptionsDlgTest, CancellingStoresNothing)
{
    WhenTheDialogShows([](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); });
    EXPECT_FALSE(ZRAviFile::GetAVISaveOptions(8, 8, 24, 5, nullptr));
    RegistryInfo registry;
    CString codec;
    EXPECT_FALSE(registry.GetValue("Velmora\\Settings\\AVI", "Codec", codec, "", false));
}
