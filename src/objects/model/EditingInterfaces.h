#pragma once

// The editor's questions to an object, with the answers that most kinds give.

namespace Script {

class IGroupableBlock {
public:
    virtual ~IGroupableBlock() = default;
    virtual bool CanGroup() const { return true; }
};

class IEditable {
public:
    virtual ~IEditable() = default;
    virtual bool CanBePutIn() const { return true; }
    /// Whether a stroke drawn over it takes its place, and goes on.
    bool CanBeCovered() const { return true; }
};

class ICopyable {
public:
    virtual ~ICopyable() = default;
    virtual bool CanCopy() const { return true; }
    virtual bool CanDragCopy() const { return true; }
    virtual void BeforeCopy() {}
    virtual void AfterCopied() {}
};

class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual bool CanBeSelected() const { return true; }
    virtual bool CanBeMultiSelected() const { return true; }
};

class IDragable {
public:
    virtual ~IDragable() = default;
    virtual bool CanDrag() const { return true; }
    virtual void Drag() {}
};

class IErasable {
public:
    virtual ~IErasable() = default;
    virtual bool CanBeErased() const { return true; }
    virtual void Erase() {}
};

} // namespace Script
