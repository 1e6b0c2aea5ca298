// A placeholder for a target that this build configuration does not build.
