/*
 * 4x4 matrix algebra, indexed m[row][column] and applied to column vectors, so translation sits in
 * column 3 and A * B applies B first. Perspective starts from `zero`; the other builders start
 * from a default Matrix4x4 and rely on it for the entries they leave alone. The inverse and the
 * determinant share the Minors helper, which works in double, and results are narrowed to float at
 * the end.
 */
#include "platform/math/Matrix4x4.h"

namespace platform {

// Exact, entry by entry; a matrix holding NaN does not equal itself.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (m[r][c] != o.m[r][c]) return false;
  return true;
}

// Writes to a separate matrix, so multiplying a matrix by itself is fine.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out = zero;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[r][k] * o.m[k][c];
      out.m[r][c] = s;
    }
  return out;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  // Dot product of one row with v.
  auto row = [&](int r) { return m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z + m[r][3] * v.w; };
  return {row(0), row(1), row(2), row(3)};
}

void Matrix4x4::SetColumn(int c, Vector4 v) {
  m[0][c] = v.x;
  m[1][c] = v.y;
  m[2][c] = v.z;
  m[3][c] = v.w;
}

void Matrix4x4::SetRow(int r, Vector4 v) {
  m[r][0] = v.x;
  m[r][1] = v.y;
  m[r][2] = v.z;
  m[r][3] = v.w;
}

Matrix4x4 Matrix4x4::transpose() const {
  // A fresh result is needed: swapping in place with this loop would overwrite entries still to be
  // read.
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) t.m[r][c] = m[c][r];
  return t;
}

namespace {
// 2x2 minors of rows 0-1 (s) and rows 2-3 (c), in double for a stable inverse.
struct Minors {
  // Both arrays list column pairs in the order 01, 02, 03, 12, 13, 23.
  double s[6], c[6];
  explicit Minors(const float (&a)[4][4]) {
    // Casting one factor makes the product a double, which holds the product of two floats without
    // rounding.
    s[0] = double(a[0][0]) * a[1][1] - double(a[1][0]) * a[0][1];
    s[1] = double(a[0][0]) * a[1][2] - double(a[1][0]) * a[0][2];
    s[2] = double(a[0][0]) * a[1][3] - double(a[1][0]) * a[0][3];
    s[3] = double(a[0][1]) * a[1][2] - double(a[1][1]) * a[0][2];
    s[4] = double(a[0][1]) * a[1][3] - double(a[1][1]) * a[0][3];
    s[5] = double(a[0][2]) * a[1][3] - double(a[1][2]) * a[0][3];
    c[5] = double(a[2][2]) * a[3][3] - double(a[3][2]) * a[2][3];
    c[4] = double(a[2][1]) * a[3][3] - double(a[3][1]) * a[2][3];
    c[3] = double(a[2][1]) * a[3][2] - double(a[3][1]) * a[2][2];
    c[2] = double(a[2][0]) * a[3][3] - double(a[3][0]) * a[2][3];
    c[1] = double(a[2][0]) * a[3][2] - double(a[3][0]) * a[2][2];
    c[0] = double(a[2][0]) * a[3][1] - double(a[3][0]) * a[2][1];
  }
  double det() const {
    // Each product joins a column pair with the two columns it leaves out, so s[0] goes with c[5].
    // For a diagonal of 2, 3, 4, 5 that is 6 * 20 = 120 and the other terms are 0.
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
  }
};
}  // namespace

float Matrix4x4::determinant() const { return float(Minors(m).det()); }

Matrix4x4 Matrix4x4::inverse() const {
  Minors k(m);
  double det = k.det();
  // A singular or nearly singular matrix gives `zero`, which callers can test for. A uniform scale
  // of 1e-11 already counts, as its determinant is about 1e-33.
  if (std::fabs(det) < 1e-30) return zero;
  double inv = 1.0 / det;
  const auto& a = m;
  const double* s = k.s;
  const double* c = k.c;
  // The transposed cofactors. The first two columns use the minors of rows 2-3, the last two those
  // of rows 0-1; the signs alternate like a chessboard.
  double b[4][4] = {
      {a[1][1] * c[5] - a[1][2] * c[4] + a[1][3] * c[3],
       -a[0][1] * c[5] + a[0][2] * c[4] - a[0][3] * c[3],
       a[3][1] * s[5] - a[3][2] * s[4] + a[3][3] * s[3],
       -a[2][1] * s[5] + a[2][2] * s[4] - a[2][3] * s[3]},
      {-a[1][0] * c[5] + a[1][2] * c[2] - a[1][3] * c[1],
       a[0][0] * c[5] - a[0][2] * c[2] + a[0][3] * c[1],
       -a[3][0] * s[5] + a[3][2] * s[2] - a[3][3] * s[1],
       a[2][0] * s[5] - a[2][2] * s[2] + a[2][3] * s[1]},
      {a[1][0] * c[4] - a[1][1] * c[2] + a[1][3] * c[0],
       -a[0][0] * c[4] + a[0][1] * c[2] - a[0][3] * c[0],
       a[3][0] * s[4] - a[3][1] * s[2] + a[3][3] * s[0],
       -a[2][0] * s[4] + a[2][1] * s[2] - a[2][3] * s[0]},
      {-a[1][0] * c[3] + a[1][1] * c[1] - a[1][2] * c[0],
       a[0][0] * c[3] - a[0][1] * c[1] + a[0][2] * c[0],
       -a[3][0] * s[3] + a[3][1] * s[1] - a[3][2] * s[0],
       a[2][0] * s[3] - a[2][1] * s[1] + a[2][2] * s[0]},
  };
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int col = 0; col < 4; ++col) out.m[r][col] = float(b[r][col] * inv);
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 v = *this * Vector4::Point(p);
  // Divides by w for projections; a w of 0 gives the zero vector instead of infinities.
  float w = v.w != 0.0f ? 1.0f / v.w : 0.0f;
  return {v.x * w, v.y * w, v.z * w};
}

// Drops w without dividing, so it agrees with MultiplyPoint only where w comes out as 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const { return (*this * Vector4::Point(p)).xyz(); }

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const { return (*this * Vector4::Direction(v)).xyz(); }

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // The columns of a rotation matrix are the places where the three unit axes land.
  Vector3 r = q * Vector3::right, u = q * Vector3::up, f = q * Vector3::forward;
  Matrix4x4 out;
  out.SetColumn(0, Vector4::Direction(r));
  out.SetColumn(1, Vector4::Direction(u));
  out.SetColumn(2, Vector4::Direction(f));
  return out;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 out;
  out.SetColumn(3, Vector4::Point(t));
  return out;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 out;
  out.m[0][0] = s.x;
  out.m[1][1] = s.y;
  out.m[2][2] = s.z;
  return out;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 out = Rotate(rotation);
  for (int r = 0; r < 3; ++r) {
    // Scaling the columns equals Rotate * Scale without a full product, so a point is scaled, then
    // rotated, then moved. With scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0)
    // lands at x = 7.
    out.m[r][0] *= scale.x;
    out.m[r][1] *= scale.y;
    out.m[r][2] *= scale.z;
  }
  out.SetColumn(3, Vector4::Point(position));
  return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float zNear, float zFar) {
  // fovY is the full vertical angle in degrees; 90 gives f = 1.
  float f = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 out = zero;
  out.m[0][0] = f / aspect;
  out.m[1][1] = f;
  // Depth maps to -1 at zNear and 1 at zFar after the divide. With planes 1 and 3 the entries are
  // 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3. The planes must differ.
  out.m[2][2] = (zFar + zNear) / (zFar - zNear);
  out.m[2][3] = -2.0f * zFar * zNear / (zFar - zNear);
  // Copies z into w, so the view looks along positive z.
  out.m[3][2] = 1.0f;
  return out;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 out;
  // Maps the box to -1..1 on each axis, so opposite bounds must differ. For left 0 and right 10
  // the scale is 0.2 and the offset -1, taking x = 10 to 1.
  out.m[0][0] = 2.0f / (right - left);
  out.m[1][1] = 2.0f / (top - bottom);
  out.m[2][2] = 2.0f / (zFar - zNear);
  out.m[0][3] = -(right + left) / (right - left);
  out.m[1][3] = -(top + bottom) / (top - bottom);
  out.m[2][3] = -(zFar + zNear) / (zFar - zNear);
  return out;
}

}  // namespace platform
