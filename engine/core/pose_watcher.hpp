#pragma once
// What keeps something made from transforms' world poses (the physics world's shapes) and wants
// to hear of each write instead of looking at every transform it knows on each step. A
// transform has at most one watcher; the core knows it only by this.
namespace jc {

class Transform;

class PoseWatcher {
public:
    // A part of the transform's local pose was assigned (the same value too).
    virtual void poseWritten(Transform& transform) = 0;
    // The transform was moved under another parent: the chain of everything below it changed.
    virtual void parentChanged(Transform& transform) = 0;
    // The transform is being destroyed; the watcher must drop it.
    virtual void transformGone(Transform& transform) = 0;

protected:
    ~PoseWatcher() = default;
};

}  // namespace jc
