<script type="text/javascript">
<!--
// This script was made by Runivo editor.
// Runivo was made by the Runivo editor team
// Don't remove these lines.

function boot(){
  if(navigator.appName == "Microsoft Internet Explorer" && navigator.appVersion.charAt(0) == 4){
    w = document.body.clientWidth;
    h = document.body.clientHeight;
    x = 20;
    y = 0;
    vx = 2;
    vy = 0;
    ax = 0;
    ay = 1;
    cImg.width = 32;
    cImg.height = 32;
    as = 3;
    pc = 2;
    ps = 0;
    fl = 0;
    fc = 0;
    evc = new Array(4)
    for(i=0;i<4;i++){
      evc[i] = 0;
    }
    pic = new Array(2)
    for(i=0;i<2;i++){
      pic[i] = new Image;
    }
    pic[0].src = "ボール1.png";
    pic[1].src = "ボール2.png";
    status = "Runivo the Runivo editor team";
    tID = setInterval("pwait()",1000);
  }
}

function pwait(){
  status = "Runivo: pictures load in progress...";
  for(i=0;i<2;i++) if(!pic[i].complete) return;
  status = "";
  clearInterval(tID);
  cImg.src = pic[0].src;
  cImg.style.posLeft = x;
  cImg.style.posTop = y;
  cImg.style.display = "";
  tID = setInterval("doframe()",40);
}

function doframe(){
  fc++;
  if((y>=400&&vy>=1)&&evc[0]<3){
    vy = -18;
    evc[0]++;
  }
  else
  if((y>=400&&vy>=1)&&evc[1]<3){
    vy = -12;
    evc[1]++;
  }
  else
  if((y>=400&&vy>=1)&&evc[2]<3){
    vy = -7;
    evc[2]++;
  }
  else
  if((y>=400&&vy>=1)&&evc[3]<1){
    vx = 0;
    vy = 0;
    ay = 0;
    clearInterval(tID);
    return;
    evc[3]++;
  }
  vx = vx + ax;
  vy = vy + ay;
  x = x + vx;
  y = y + vy;
  cImg.src = pic[Math.floor(fc/as) % pc + ps].src;
  cImg.style.posLeft = x;
  cImg.style.posTop = y;
}
// -->
</script>
