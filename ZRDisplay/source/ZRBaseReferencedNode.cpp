// The reference-counted base of shared geometry.
#include "ZRBaseReferencedNode.h"

ZRBaseReferencedNode::~ZRBaseReferencedNode() = default;

void ZRBaseReferencedNode::SetMaterial(ZRMaterial*) {}

void ZRBaseReferencedNode::SetColor(const ZRColor&) {}

unsigned ZRBaseReferencedNode::GetNoFaces() const
{
    return 0;
}
