// Test helper: a rubber band and a tool cursor that record the calls a tool makes of them (the
// log outlives the object, which the tool deletes) and otherwise behave as the bases do.
#pragma once

#include "ZRPoint2D.h"
#include "ZRProcCursor.h"
#include "ZRProcDragGL.h"

#include <memory>
#include <string>
#include <vector>

namespace zr::test
{
struct DrawCall
{
    std::string what;
    ZRPoint2D point;
    ZRViewInfo* view = nullptr;
    int marks = 0;
};
using DrawLog = std::shared_ptr<std::vector<DrawCall>>;

// The names of the calls in order.
inline std::vector<std::string> Names(const DrawLog& log)
{
    std::vector<std::string> out;
    for (const DrawCall& c : *log)
        out.push_back(c.what);
    return out;
}

// The last call of that name; a default call when there is none.
inline DrawCall Last(const DrawLog& log, const std::string& what)
{
    for (auto it = log->rbegin(); it != log->rend(); ++it)
        if (it->what == what)
            return *it;
    return DrawCall{};
}

// "Init", "DrawBeg", "Draw" (to a point), "Move" (by an offset), "DrawEnd", "Erase"; the state
// machine is the base's (without a display nothing is drawn).
class RecordingBand : public ZRProcDragGL
{
public:
    RecordingBand() : ZRProcDragGL(nullptr, false), log(std::make_shared<std::vector<DrawCall>>())
    {
    }
    ~RecordingBand() override { log->push_back(DrawCall{"deleted", {}, nullptr, 0}); }

    void Init(const ZRPoint2D& p) override
    {
        log->push_back(DrawCall{"Init", p, nullptr, 0});
        ZRProcDragGL::Init(p);
    }
    void DrawBeg(ZRViewInfo* v) override
    {
        log->push_back(DrawCall{"DrawBeg", {}, v, 0});
        ZRProcDragGL::DrawBeg(v);
    }
    bool Draw(ZRViewInfo* v, const ZRPoint2D& p) override
    {
        log->push_back(DrawCall{"Draw", p, v, 0});
        return ZRProcDragGL::Draw(v, p);
    }
    bool Draw(ZRViewInfo* v, double dx, double dy, double dz) override
    {
        log->push_back(DrawCall{"Move", ZRPoint2D(dx, dy), v, 0});
        return ZRProcDragGL::Draw(v, dx, dy, dz);
    }
    void DrawEnd(ZRViewInfo* v) override
    {
        log->push_back(DrawCall{"DrawEnd", {}, v, 0});
        ZRProcDragGL::DrawEnd(v);
    }
    void Erase(ZRViewInfo* v) override
    {
        log->push_back(DrawCall{"Erase", {}, v, 0});
        ZRProcDragGL::Erase(v);
    }

    DrawLog log;
};

// "Draw" (with the cursor's point after the call and the number of marks), "Erase",
// "UpdateView".
class RecordingCursor : public ZRProcCursor
{
public:
    RecordingCursor() : log(std::make_shared<std::vector<DrawCall>>()) {}

    void Draw(ZRViewInfo* v, const ZRPoint2D* p, const ZRPoint2D* m1, const ZRPoint2D* m2) override
    {
        ZRProcCursor::Draw(v, p, m1, m2);
        log->push_back(
            DrawCall{"Draw", GetCursorPoint(), v, int(m1 != nullptr) + int(m2 != nullptr)});
    }
    void Erase(ZRViewInfo* v) override
    {
        log->push_back(DrawCall{"Erase", {}, v, 0});
        ZRProcCursor::Erase(v);
    }
    void UpdateView() override
    {
        log->push_back(DrawCall{"UpdateView", {}, nullptr, 0});
        ZRProcCursor::UpdateView();
    }

    DrawLog log;
};
} // namespace zr::test
