// Mail through the desktop's mail program (xdg-email), started with an argument vector.
#include "ZRBaseApplication.h"

#include "AfxMessageBox.h"
#include "ZRProcess.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace
{
// The recipient as a mailto address with every character but letters, digits and "@._-"
// percent-encoded, so that no text of the caller reads as an option or as a header of the
// address (an "?attach=" in a recipient would otherwise add a file).
std::string MailtoAddress(const ZRString& recipient)
{
    std::string address = "mailto:";
    static const char kHex[] = "0123456789ABCDEF";
    for (const char c : std::string(recipient.GetString()))
    {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '@' || u == '.' || u == '_' || u == '-')
        {
            address += c;
        }
        else
        {
            address += '%';
            address += kHex[u >> 4];
            address += kHex[u & 15];
        }
    }
    return address;
}

void ShowMailPrompt(unsigned int id)
{
    const ZRString text(id);
    AfxMessageBox(text.IsEmpty() ? "Mail" : text.GetString(), MB_OK | MB_ICONERROR);
}
} // namespace

std::string zr::FindMailProgram()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        if (folder.empty() || folder[0] != '/')
            continue; // a relative entry would depend on the working folder
        const std::string candidate = folder + "/xdg-email";
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

bool ZRBaseApplication::SendMail(const ZRString& recipient, const ZRString& subject,
                                 const ZRString& body, const std::vector<ZRString>& attachments,
                                 const std::vector<ZRString>&)
{
    const std::string program = zr::FindMailProgram();
    if (program.empty())
    {
        ShowMailPrompt(61840);
        return false;
    }
    // The mail program has no display names for attachments: the files go under their own.
    std::vector<std::string> argv{program,  "--utf8",        "--subject", subject.GetString(),
                                  "--body", body.GetString()};
    for (const ZRString& file : attachments)
    {
        argv.emplace_back("--attach");
        argv.emplace_back(file.GetString());
    }
    argv.push_back(MailtoAddress(recipient));
    const zr::ProcessResult result = zr::RunProcess(program, argv, 120);
    if (result.outcome == zr::ProcessOutcome::Exited && result.status == 0)
        return true;
    ShowMailPrompt(61842);
    return false;
}
