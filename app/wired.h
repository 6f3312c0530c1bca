// A service of the application that the composition root wires: its null object until then, and again
// once the root takes it back.
#pragma once

// A service that passes every call on to the one its slot holds at the moment of the call (app/forwarders.h
// has one for each service).
template <typename Service> class Forwarder;

template <typename Service> class Wired {
public:
    explicit Wired(Service& none) : none_(none), current_(&none), forwarder_(*this) {}
    Wired(const Wired&) = delete;
    Wired& operator=(const Wired&) = delete;

    void Wire(Service& service) { current_ = &service; }
    void Unwire() { current_ = &none_; }
    // Takes `service` back only while it is the one wired: another may have taken its place since.
    void Unwire(const Service& service) {
        if (current_ == &service)
            current_ = &none_;
    }
    bool Is(const Service& service) const { return current_ == &service; }

    // The slot as a service: a scope built once holds it and so reaches what is wired after it was built
    // (the main window is wired after its own widgets).
    Service& operator*() const { return forwarder_; }
    // The service wired now.
    Service* operator->() const { return current_; }

private:
    Service& none_;
    Service* current_;
    // Holds no state of its own: handing it out from a const slot changes nothing.
    mutable Forwarder<Service> forwarder_;
};
