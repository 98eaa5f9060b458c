// ZRProcMount: the tool that chooses the face of a target object onto which the selected
// objects are to be mounted.
#pragma once

#include "ZRActionExport.h"
#include "ZRDrawHighlightObject.h"
#include "ZRProcSelectEx.h"
#include "ZRString.h"

class ZRFace;
class ZRModel;

// The objects to mount are those of the model's selection. Each press picks faces into the
// tool's own list, which the tool shows highlighted in the views of the model's document. At
// the end of the run the picked faces are examined: a face of one of the objects to mount, a
// target whose box holds none of them, or a face whose plane none of them touches is refused
// with a message; an accepted face is confirmed by the user. The verdict on the last face
// examined decides.
class ZRACTION_API ZRProcMount : public ZRProcSelectEx, public ZRDrawHighlightObject
{
public:
    // Prompt, caption and the messages (library message number, string resource).
    static constexpr UINT PromptId = 3393;
    static constexpr UINT CaptionId = 33079;
    static constexpr UINT UndefinedNameId = 3518;
    static constexpr UINT MessageOwnObject = 24, TextOwnObject = 3828;
    static constexpr UINT MessageNotInside = 25, TextNotInside = 3826;
    static constexpr UINT MessageNotTouching = 26, TextNotTouching = 3827;
    static constexpr UINT MessageConfirm = 27, TextConfirm = 3825;
    static constexpr UINT ConfirmHelpId = 65568;

    // The overlay is registered with the model's document.
    explicit ZRProcMount(ZRModel* model);
    ~ZRProcMount() override;

    // The run in face selection, then the examination; the overlay leaves the document.
    bool Execute() override;
    // True with the target object and its face when a face was accepted and confirmed.
    bool GetSelection(ZRObject*& object, ZRFace*& face) const;

    // The face rule into the tool's own list.
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool rect) override;

    using ZRProcSelectEx::GetMessageString;
    using ZRProcSelectEx::GetSelList;
    using ZRProcSelectEx::Update;

protected:
    // The verdict on one picked face: false with the message shown when it is refused.
    // stopNode is set when the rest of the node's faces need no examination.
    bool ExamineFace(ZRObject* picked, ZRFace* face, bool& stopNode);
    // The overlay leaves the model's document (nothing when it is not there).
    void Unregister();

    ZRModel* m_pModel;
    ZRObject* m_pTarget = nullptr;
    ZRFace* m_pFace = nullptr;
    ZRString m_strMountName;
    ZRString m_strTargetName;
};
