#ifndef OSTRELRESOURCES_H
#define OSTRELRESOURCES_H

// Registers the resources compiled into the static resource library (images,
// item icons, translation catalogues). Safe to call more than once.
void ostrelInitResources();

#endif
