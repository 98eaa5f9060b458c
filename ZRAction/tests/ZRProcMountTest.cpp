// Scope: the mount tool's checks of a picked target face (the object onto itself, a target
// that holds none of the objects, a face nothing touches, mounting tools in any letter case,
// the confirmation and its cancelling) with its overlay in the document, and the face pick
// tool's single and Shift-extended picks with their records.
#include "ActionToolFixture.h"

#include "Solid/ZRFace.h"
#include "ZRDrawHighlightObject.h"
#include "ZRFaceSelectNode.h"
#include "ZRPickFaceProc.h"
#include "ZRProcMount.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zr::actiontest::ActionToolTest;

class MountTest : public ActionToolTest
{
protected:
    void SetUp() override
    {
        ActionToolTest::SetUp();
        // A table top (the target) and a vase standing on it.
        table = Box("Tisch", ZRPoint3D(0, 0, 0), ZRPoint3D(1000, 800, 75));
        vase = Box("Vase", ZRPoint3D(100, 100, 75), ZRPoint3D(150, 150, 120));
        model->SelectList().Insert(vase);
    }

    // Runs the tool with one press and release on the face.
    ZRProcMount& Run(ZRObject* target, ZRBaseFace* face)
    {
        Display().pointHits = {FaceHit(target, face)};
        ScriptClick(Plan(), 40, 30);
        tool = std::make_unique<ZRProcMount>(model.get());
        tool->Execute();
        return *tool;
    }
    bool Selection(ZRObject*& object, ZRFace*& face) const
    {
        return tool->GetSelection(object, face);
    }
    // The text of a mount message with its arguments.
    static std::string Message(UINT id, const char* a, const char* b = nullptr)
    {
        ZRString text;
        text.printf(Text(id).c_str(), a, b);
        return text.GetString();
    }

    ZRObject* table = nullptr;
    ZRObject* vase = nullptr;
    std::unique_ptr<ZRProcMount> tool;
};

TEST_F(MountTest, AFaceTheObjectsTouchIsConfirmedAndCancellingTheConfirmationDropsIt)
{
    ZRBaseFace* top = SolidFace(table, ZRPoint3D(0, 0, 1));
    Run(table, top);
    ZRObject* target = nullptr;
    ZRFace* face = nullptr;
    EXPECT_TRUE(Selection(target, face));
    EXPECT_EQ(target, table);
    ASSERT_NE(face, nullptr);
    EXPECT_NEAR(face->plane.Normal().z, 1.0, 1e-9);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{Message(ZRProcMount::TextConfirm, "Vase", "Tisch")});
    EXPECT_EQ(Display().picks.back().mode, 5);
    EXPECT_EQ(Display().GetSelectionMode(), 0);

    messages.texts.clear();
    messages.answer = IDCANCEL;
    Run(table, SolidFace(table, ZRPoint3D(0, 0, 1)));
    EXPECT_FALSE(Selection(target, face));
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(messages.texts.size(), 1u);
}

TEST_F(MountTest, RefusedFacesShowTheirMessageAndSelectNothing)
{
    ZRObject* far = Box("Regal", ZRPoint3D(5000, 0, 0), ZRPoint3D(5500, 400, 2000));
    struct Case
    {
        const char* what;
        ZRObject* target;
        ZRPoint3D normal;
        std::string message;
    };
    const Case cases[] = {
        {"onto itself", vase, ZRPoint3D(0, 0, 1), Message(ZRProcMount::TextOwnObject, "Vase")},
        {"target holds none", far, ZRPoint3D(0, 0, 1),
         Message(ZRProcMount::TextNotInside, "Vase", "Regal")},
        {"face touched by none", table, ZRPoint3D(0, 0, -1),
         Message(ZRProcMount::TextNotTouching, "Tisch", "Vase")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        messages.texts.clear();
        Run(c.target, SolidFace(c.target, c.normal));
        ZRObject* target = nullptr;
        ZRFace* face = nullptr;
        EXPECT_FALSE(Selection(target, face));
        EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
    }
}

TEST_F(MountTest, AMountingToolInAnyCaseFitsAnyFaceOfATargetThatHoldsTheObject)
{
    // A lamp inside the table's box, touching neither the top nor the bottom face.
    model->SelectList().Clear(true);
    ZRObject* lamp = Group("Leuchte", false);
    Box("Schirm", ZRPoint3D(400, 300, 20), ZRPoint3D(500, 400, 50), lamp);
    ZRObject* hole = Box("hOlE", ZRPoint3D(420, 320, 30), ZRPoint3D(480, 380, 40), lamp);
    lamp->Update(true);
    model->SelectList().Insert(lamp);
    ZRBaseFace* bottom = SolidFace(table, ZRPoint3D(0, 0, -1));

    // Not virtual yet: nothing touches the bottom face.
    Run(table, bottom);
    ZRObject* target = nullptr;
    ZRFace* face = nullptr;
    EXPECT_FALSE(Selection(target, face));
    for (const char* name : {"hOlE", "MountTool", "HOLE"})
    {
        SCOPED_TRACE(name);
        hole->SetName(name);
        hole->Geo()->SetPureVirtual(std::string(name) == "MountTool");
        hole->Geo()->SetVirtual(std::string(name) != "MountTool");
        messages.texts.clear();
        Run(table, SolidFace(table, ZRPoint3D(0, 0, -1)));
        EXPECT_TRUE(Selection(target, face));
        EXPECT_EQ(target, table);
        EXPECT_EQ(messages.texts.size(), 1u) << "only the confirmation";
    }
}

TEST_F(MountTest, TheOverlayDrawsTheToolsOwnPicksInTheDocumentWhileTheToolRuns)
{
    auto mount = std::make_unique<ZRProcMount>(model.get());
    ZRDrawBase* overlay = static_cast<ZRDrawHighlightObject*>(mount.get());
    EXPECT_TRUE(document.IsDrawObjectActive(overlay));
    EXPECT_EQ(static_cast<ZRDrawHighlightObject*>(mount.get())->GetSelList(), &mount->GetSelList());
    EXPECT_FALSE(mount->GetMaskState(PROC_MASK_CROSS_CURSOR));
    Display().pointHits = {FaceHit(table, SolidFace(table, ZRPoint3D(0, 0, 1)))};
    ScriptClick(Plan(), 40, 30);
    mount->Execute();
    EXPECT_FALSE(document.IsDrawObjectActive(overlay));
    mount.reset();
    EXPECT_FALSE(document.IsDrawObjectActive(overlay));
}

TEST_F(MountTest, ShiftClicksAddAndRemoveFacesAndAPlainClickStartsANewSet)
{
    ZRBaseFace* top = SolidFace(table, ZRPoint3D(0, 0, 1));
    ZRBaseFace* side = SolidFace(table, ZRPoint3D(1, 0, 0));
    ZRBaseFace* front = SolidFace(table, ZRPoint3D(0, -1, 0));
    Display().pointPicks = {{FaceHit(table, top)},
                            {FaceHit(table, side)},
                            {FaceHit(table, top)},
                            {FaceHit(table, front)},
                            {FaceHit(table, side)}};
    ScriptClick(Plan(), 10, 10);
    ScriptClick(Plan(), 20, 10, MK_SHIFT);
    ScriptClick(Plan(), 10, 10, MK_SHIFT); // the top again: taken away
    ScriptClick(Plan(), 30, 10);           // a new set
    ScriptClick(Plan(), 20, 10, MK_SHIFT);
    ScriptOk(Plan());
    ZRPickFaceProc multiple(model.get(), true);
    EXPECT_TRUE(multiple.Execute());
    ASSERT_EQ(multiple.GetFaces().size(), 2u);
    EXPECT_EQ(multiple.GetFaces()[0]->m_pObject, table);
    EXPECT_EQ(multiple.GetFaces()[0]->m_pFace, front);
    EXPECT_EQ(multiple.GetFaces()[1]->m_pFace, side);
    EXPECT_TRUE(model->SelectList().empty());
    EXPECT_FALSE(multiple.GetMenuStatus(32890));
    EXPECT_FALSE(multiple.GetMenuStatus(32891));

    // Without multiple picks Shift changes nothing: each click starts anew.
    Display().pointPicks = {{FaceHit(table, top)}, {FaceHit(table, side)}};
    ScriptClick(Plan(), 10, 10);
    ScriptClick(Plan(), 20, 10, MK_SHIFT);
    ScriptOk(Plan());
    ZRPickFaceProc single(model.get(), false);
    EXPECT_TRUE(single.Execute());
    ASSERT_EQ(single.GetFaces().size(), 1u);
    EXPECT_EQ(single.GetFaces()[0]->m_pFace, side);
}
} // namespace
