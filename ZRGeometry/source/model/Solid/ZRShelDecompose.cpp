// Decomposition of shells into connected components, their combination, and the split of
// faces into one face per outline.
#include "ZRShel.h"

#include "GMath.h"
#include "RECFF.h"
#include "ZREnumIBranch.h"
#include "ZRGeoBody.h"
#include "ZRHalf.h"
#include "ZRITree.h"
#include "ZRLoop.h"
#include "ZRTexCoord.h"

void ZRShel::Combine(ZRShel* other)
{
    while (ZRFace* f = other->faces.first)
        f->Relink(this);
    while (ZREdge* e = other->edges.first)
        e->Relink(this);
    while (ZRVert* v = other->verts.first)
        v->Relink(this);
    while (ZRTexCoord* t = other->texCoords.first)
        t->Relink(this);
    delete other;
}

void ZRLoop::MarkDecomp(std::vector<ZRFace*>& stack, unsigned short bit, unsigned short* count)
{
    for (ZRHalf* h : Halves())
    {
        h->edge->SetUsrFlag(bit);
        h->vert->SetUsrFlag(bit);
        if (h->texCoord)
            h->texCoord->SetUsrFlag(bit);
        ZRHalf* o = h->edge->OtherHalf(h);
        if (!o || !o->loop || !o->loop->face)
            continue;
        ZRFace* f = o->loop->face;
        if (f->UsrFlag(bit))
            continue;
        f->SetUsrFlag(bit);
        stack.push_back(f);
        ++*count;
    }
}

bool ZRShel::MarkDecomp(unsigned short bit)
{
    CheckBit(bit, 16);
    if (!faces.first)
        return false;
    std::vector<ZRFace*> stack;
    stack.reserve(10);
    stack.push_back(faces.first);
    unsigned short count = 1;
    while (!stack.empty())
    {
        ZRFace* f = stack.back();
        stack.pop_back();
        f->SetUsrFlag(bit);
        for (ZRLoop* l = f->loops.first; l; l = l->next)
            l->MarkDecomp(stack, bit, &count);
    }
    return true;
}

void ZRShel::RelinkMarked(ZRShel* target, unsigned short bit)
{
    for (ZRFace* f = faces.first; f;)
    {
        ZRFace* n = f->next;
        if (f->UsrFlag(bit))
            f->Relink(target);
        f = n;
    }
    for (ZREdge* e = edges.first; e;)
    {
        ZREdge* n = e->next;
        if (e->UsrFlag(bit))
            e->Relink(target);
        e = n;
    }
    for (ZRVert* v = verts.first; v;)
    {
        ZRVert* n = v->next;
        if (v->UsrFlag(bit))
            v->Relink(target);
        v = n;
    }
    for (ZRTexCoord* t = texCoords.first; t;)
    {
        ZRTexCoord* n = t->next;
        if (t->UsrFlag(bit))
            t->Relink(target);
        t = n;
    }
}

void ZRShel::Decompose(zr::ShellOwner* target, unsigned short bit)
{
    while (MarkDecomp(bit))
        RelinkMarked(new ZRShel(target), bit);
}

void ZRShel::DecomposeFaces()
{
    constexpr unsigned short mark = 7;
    for (ZRFace* f = faces.first; f; f = f->next)
        f->FlipUsrFlag(mark, f->loops.count > 1);
    for (ZRFace* f = faces.first; f; f = f->next)
        if (f->UsrFlag(mark))
            f->Decompose();
}

void ZRFace::BuildItree(ZRITree* tree)
{
    for (ZRLoop* l = loops.first; l; l = l->next)
    {
        ZRIBranch* parentBranch = tree->root;
        ZREnumIBranch walk(tree);
        ZRIBranch* b = nullptr;
        while (walk.Enumerate(&b))
            if (static_cast<ZRLoop*>(b->data)->ContainOpt(l, GMath::Tight) == 1)
                parentBranch = b;
        ZRIBranch* nb = new ZRIBranch(parentBranch, l, false);
        for (ZRIBranch* c = parentBranch->firstChild; c;)
        {
            ZRIBranch* n = c->next;
            if (c != nb && l->ContainOpt(static_cast<ZRLoop*>(c->data), GMath::Tight) == 1)
                c->Relink(nb);
            c = n;
        }
    }
}

void ZRFace::Decompose()
{
    ZRITree tree;
    BuildItree(&tree);
    ZREnumIBranch walk(&tree);
    ZRIBranch* b = nullptr;
    bool firstOutline = true;
    std::vector<std::pair<ZRIBranch*, ZRFace*>> outlineFace;
    while (walk.Enumerate(&b))
    {
        ZRLoop* l = static_cast<ZRLoop*>(b->data);
        ZRFace* target = nullptr;
        if (walk.QueryNestLevel() % 2 == 1)
        {
            target = firstOutline ? this : new ZRFace(shel);
            if (target != this)
            {
                target->plane = plane;
                target->sysFlags = sysFlags;
            }
            firstOutline = false;
            outlineFace.emplace_back(b, target);
        }
        else
            for (const auto& [branch, face] : outlineFace)
                if (branch == b->parent)
                    target = face;
        if (target && l->face != target)
            l->Relink(target);
    }
}

void ZRGeoBody::DecomposeShels(unsigned short bit)
{
    DecomposeShels(bit, nullptr);
}

void ZRGeoBody::DecomposeShels(unsigned short bit, std::vector<RECFF>* records)
{
    FlipUsrFlags(bit, false);
    ZRGeoBody temp;
    bool first = true;
    while (ZRShel* s = shels.first)
    {
        s->ClearUsrFlag(bit);
        s->Decompose(&temp, bit);
        // Faces that stayed behind go with the shell: no record may keep pointing at them.
        if (first && records)
            for (RECFF& record : *records)
            {
                if (record.in && record.in->shel == s)
                    record.in = nullptr;
                if (record.out && record.out->shel == s)
                    record.out = nullptr;
            }
        first = false;
        delete s;
    }
    temp.MoveChildren(this);
}

void ZRGeoBody::Combine(ZRGeoBody* other)
{
    while (ZRShel* s = other->shels.first)
        s->Relink(this);
    SetDirty(true);
    SetGenerated(false);
}

ZRShel* ZRGeoBody::Coalesce()
{
    ZRShel* first = shels.first;
    if (!first)
        return nullptr;
    while (first->next)
        first->Combine(first->next);
    SetDirty(true);
    SetGenerated(false);
    return first;
}
